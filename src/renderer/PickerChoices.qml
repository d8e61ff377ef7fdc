import QtQuick
import Guide.Renderer

// The list in a picker's pop-up, scrolled to the current choice.
RowList {
    objectName: "pickerChoices"
    anchors.fill: parent
    kind: RowKind.PickerListItemRenderer
    scrollBarAlwaysShown: true
    // A callout learns how high it can be only as it opens.
    onHeightChanged: positionViewAtIndex(selectedIndex, ListView.Center)
    Component.onCompleted: positionViewAtIndex(selectedIndex, ListView.Center)
}
