import QtQuick
import Guide.Card
import Guide.Common
import Guide.Planner
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property ApptDetailSub card

    veiled: false

    EntryPage {
        visible: view.card.phase === ApptDetailSub.Shown
        subject: view.card.subject

        Button {
            width: parent.width
            text: "View Exhibitor"
            onClicked: view.card.viewExhibitor()
        }
        ExhDetailTextContainer {
            width: parent.width
            title: "DATE"
            content: view.card.date
        }
    }

    MissingNotice {
        visible: view.card.phase === ApptDetailSub.Missing
        text: "This appointment is no longer available."
    }
}
