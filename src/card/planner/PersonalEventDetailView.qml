import QtQuick
import Guide.Card
import Guide.Common
import Guide.Planner
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property PersonalEventDetail card

    veiled: false

    EntryPage {
        visible: view.card.phase >= PersonalEventDetail.Shown
        subject: view.card.subject

        Button {
            width: parent.width
            enabled: view.card.phase === PersonalEventDetail.Shown
            text: "Edit Event"
            onClicked: view.card.edit()
        }
        Button {
            width: parent.width
            enabled: view.card.phase === PersonalEventDetail.Shown
            text: "Delete Event"
            onClicked: view.card.askToDelete()
        }
        ExhDetailTextContainer {
            width: parent.width
            title: "DATE"
            content: view.card.date
        }
        ExhDetailTextContainer {
            width: parent.width
            visible: content !== ""
            title: "DESCRIPTION"
            content: view.card.description
        }
    }

    LoopingBar {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 40 * Theme.scale }
        visible: view.card.phase === PersonalEventDetail.Deleting
    }
    MissingNotice {
        visible: view.card.phase === PersonalEventDetail.Missing
        text: "This event is no longer available."
    }
}
