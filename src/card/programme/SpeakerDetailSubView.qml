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

    component Line: Label {
        width: parent.width
        visible: text !== ""
        wrapMode: Text.Wrap
    }

    veiled: false

    MissingNotice {
        visible: view.card.phase === SpeakerDetailSub.Missing
        text: "This speaker is no longer available."
    }

    DetailPage {
        id: page
        visible: view.card.phase === SpeakerDetailSub.Shown
        spacing: 10 * Theme.scale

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
                x: photo.isEmpty ? 0 : photo.width + page.spacing
                width: parent.width - x
                spacing: page.spacing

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
