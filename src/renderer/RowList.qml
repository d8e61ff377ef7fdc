pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Guide.Renderer
import Guide.Theme

// A list of the rows of a RowListModel. Only the rows in view exist, and scrolling reuses them.
ListView {
    id: list

    property string labelField
    property string secondLineField
    // A short text at the right end of the row, such as a booth.
    property string accessoryField
    property int kind: RowKind.DefaultListItemRenderer
    // The row to show as selected; a tap does not change it.
    property int selectedIndex: -1
    property alias scrollBarAlwaysShown: scrollBar.alwaysShown

    signal picked(int index)
    signal plannerToggled(int index)

    currentIndex: -1
    reuseItems: true
    cacheBuffer: 0
    interactive: topMargin + contentHeight + bottomMargin > height
    maximumFlickVelocity: 8000 * Theme.scale
    flickDeceleration: 3000 * Theme.scale
    pixelAligned: true
    clip: true

    Connections {
        target: list.model ?? null

        function onRewound() {
            list.cancelFlick()
            list.positionViewAtBeginning()
        }
    }

    T.ScrollIndicator.vertical: ScrollBar {
        id: scrollBar
    }

    delegate: ListItemRenderer {
        required property int index

        width: list.width - list.leftMargin - list.rightMargin
        kind: list.kind
        labelField: list.labelField
        secondLineField: list.secondLineField
        accessoryField: list.accessoryField
        selected: index === list.selectedIndex
        onClicked: list.picked(index)
        onPlannerToggled: list.plannerToggled(index)
        // A row waiting for reuse is not drawn, but would still count as shown.
        ListView.onPooled: visible = false
        ListView.onReused: visible = true
    }
}
