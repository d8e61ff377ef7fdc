import QtQuick
import Guide.Card
import Guide.Content
import Guide.Renderer

CardFrame {
    id: view

    required property DrillDownMenu card

    RowList {
        objectName: "menuEntries"
        anchors.fill: parent
        model: view.card.entries
        kind: view.card.hasPictures ? RowKind.DrillDownListItemRenderer : RowKind.NewDrillDownListItemRenderer
        labelField: "Display"
        onPicked: index => view.card.entrySelected(index)
    }
}
