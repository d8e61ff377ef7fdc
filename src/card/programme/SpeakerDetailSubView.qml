import QtQuick
import Guide.Card
import Guide.Common
import Guide.Pictures
import Guide.Programme
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property SpeakerDetailSub card
    readonly property real margin: 20 * Theme.scale
    readonly property real spacing: 10 * Theme.scale

    component Line: Label {
        width: parent.width
        visible: text !== ""
        wrapMode: Text.Wrap
    }

    veiled: false

    MissingNotice {
        visible: view.card.isMissing
        text: "This speaker is no longer available."
    }

    ScrollContainer {
        anchors.fill: parent

        Column {
            x: view.margin
            width: view.width - 2 * view.margin
            topPadding: view.margin
            bottomPadding: view.margin
            spacing: view.spacing

            Item {
                width: parent.width
                height: Math.max(photo.height, lines.height)

                Picture {
                    id: photo
                    objectName: "speakerPhoto"
                    width: parent.width / 3
                    height: width * aspect
                    visible: !isEmpty
                    image: view.card.photo
                }
                Column {
                    id: lines
                    x: photo.isEmpty ? 0 : photo.width + view.spacing
                    width: parent.width - x
                    spacing: view.spacing

                    Line {
                        styleName: "speakerNameBold"
                        html: true
                        text: view.card.speaker.text("speakername")
                    }
                    Line {
                        styleName: "speakerCompany"
                        html: true
                        text: view.card.speaker.text("Company")
                    }
                    Line {
                        styleName: "speakerTitle"
                        text: view.card.speaker.text("Title")
                    }
                }
            }
            SectionBar {
                width: parent.width
                visible: bio.visible
                title: "BIO"
            }
            Line {
                id: bio
                styleName: "speakerCompany"
                html: true
                text: view.card.speaker.text("Bio")
            }
        }
    }
}
