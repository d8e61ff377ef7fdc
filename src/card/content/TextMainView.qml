import QtQuick
import Guide.Card
import Guide.Content
import Guide.Theme

CardFrame {
    id: view

    required property TextMain card
    readonly property real margin: 20 * Theme.scale

    component Paragraphs: Label {
        width: parent.width
        visible: text !== ""
        html: true
        wrapMode: Text.Wrap
    }

    ScrollContainer {
        anchors.fill: parent
        bottomPadding: view.margin

        Column {
            x: view.margin
            width: view.width - 2 * view.margin
            topPadding: view.margin
            spacing: 30 * Theme.scale

            Paragraphs {
                text: view.card.upperText
            }
            Texture {
                objectName: "pagePicture"
                visible: texture.loaded
                name: view.card.picture
                textureScale: texture.loaded ? parent.width / texture.width : 0
            }
            Paragraphs {
                text: view.card.lowerText
            }
        }
    }
}
