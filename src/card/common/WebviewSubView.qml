import QtQuick
import Guide.Card
import Guide.Common
import Guide.Theme

CardFrame {
    id: view

    required property WebviewSub card

    veiled: false

    LoopingBar {
        anchors.centerIn: parent
        visible: view.card.content.phase === WebContent.Loading
    }

    WebPane {
        anchors.fill: parent
        content: view.card.content
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40 * Theme.scale
        spacing: 10 * Theme.scale
        visible: view.card.content.phase === WebContent.Failed

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Connection Error.  Please make sure you are connected to the internet."
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Reload"
            onClicked: view.card.content.load()
        }
    }
}
