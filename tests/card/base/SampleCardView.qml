import QtQuick
import Guide.Card
import Guide.SampleCard
import Guide.Theme

CardFrame {
    id: view

    required property SampleCard card

    Column {
        anchors.centerIn: parent
        spacing: 40 * Theme.scale

        Button {
            text: "Open a sub card"
            onClicked: view.card.openSub()
        }
        Button {
            text: "Open a pop-up"
            onClicked: view.card.openPop()
        }
    }
}
