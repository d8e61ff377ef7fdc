import QtQuick
import Guide.Card
import Guide.Floorplan
import Guide.Renderer

CardFrame {
    id: view

    required property HallsMain card

    RowList {
        anchors.fill: parent
        model: view.card.halls
        labelField: "display"
        onPicked: index => view.card.hallSelected(index)
    }
}
