import QtQuick
import Guide.Card
import Guide.Floorplan
import Guide.Renderer

CardFrame {
    id: view

    required property BoothsSub card

    RowList {
        anchors.fill: parent
        model: view.card.occupants
        kind: RowKind.SearchListItemRenderer
        labelField: "exhname"
        onPicked: index => view.card.occupantSelected(index)
    }
}
