import QtQuick
import Guide.Planner
import Guide.Renderer
import Guide.Theme

// The planner of a signed-in visitor: the saved exhibitors and the calendar.
Item {
    id: tabs

    required property VeltoMain card

    TabBar {
        id: bar
        width: parent.width
        labels: ["Exhibitors", "Calendar"]
        currentIndex: tabs.card.tab
        onPicked: index => tabs.card.tab = index
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: bar.height
        visible: tabs.card.tab === VeltoMain.Exhibitors

        ChoicePicker {
            id: sort
            objectName: "plannerSort"
            width: parent.width
            choice: tabs.card.sort
        }
        RowList {
            anchors.fill: parent
            anchors.topMargin: sort.height
            model: tabs.card.exhibitors
            kind: RowKind.VeltoExhibitorListItemRenderer
            labelField: "exhname"
            accessoryField: "boothdisplay"
            onPicked: index => tabs.card.exhibitorSelected(index)
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: bar.height
        visible: tabs.card.tab === VeltoMain.Calendar

        ChoicePicker {
            id: day
            objectName: "plannerDay"
            width: parent.width
            choice: tabs.card.day
        }
        Button {
            id: add
            anchors.top: day.bottom
            width: parent.width
            text: "Add Personal Event"
            onClicked: tabs.card.addPersonalEvent()
        }
        RowList {
            anchors { left: parent.left; top: add.bottom; right: parent.right; bottom: parent.bottom }
            model: tabs.card.events
            kind: RowKind.VeltoExhibitorListItemRenderer
            labelField: "subject"
            secondLineField: "sessionDateStr"
            onPicked: index => tabs.card.eventSelected(index)
        }
    }
}
