import QtQuick
import Guide.Card
import Guide.Common

CardFrame {
    id: view

    required property NotificationPop card

    veiled: false

    WebPane {
        anchors.fill: parent
        content: view.card.content
    }
}
