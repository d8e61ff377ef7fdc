import QtQuick
import Guide.Renderer
import Guide.Theme

// A list of the rows that groupedRows() makes: edge to edge, or as inset boxes.
RowList {
    id: list

    property bool inset: false

    kind: inset ? RowKind.InsetGroupedListItemRenderer : RowKind.GroupedListItemRenderer
    leftMargin: inset ? 18 * Theme.scale : 0
    topMargin: leftMargin
    rightMargin: leftMargin
    bottomMargin: leftMargin

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        visible: !list.inset
        color: "#F57B20"
    }
}
