import QtQuick
import Guide.Card
import Guide.Content
import Guide.Renderer

CardFrame {
    id: view

    required property MessagesMain card

    RowList {
        anchors.fill: parent
        model: view.card.messages
        kind: RowKind.VeltoExhibitorListItemRenderer
        labelField: "NewsTitle"
        secondLineField: "messageDateStr"
        onPicked: index => view.card.messageSelected(index)
    }
}
