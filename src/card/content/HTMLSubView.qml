import QtQuick
import Guide.Card
import Guide.Content
import Guide.Theme

CardFrame {
    id: view

    required property HTMLSub card

    ScrollText {
        anchors.fill: parent
        html: true
        text: view.card.html
    }
}
