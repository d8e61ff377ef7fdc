import QtQuick
import Guide.Card
import Guide.Keyword
import Guide.Renderer

CardFrame {
    id: view

    required property KeywordSearchResultsSub card

    veiled: false

    RowList {
        anchors.fill: parent
        model: view.card.results
        kind: secondLineField ? RowKind.AccessoryButtonListItemRenderer : RowKind.SearchListItemRenderer
        labelField: view.card.results.labelField
        secondLineField: view.card.secondLineField
        onPicked: index => view.card.resultSelected(index)
        onPlannerToggled: index => view.card.results.accessoryButtonHandler(index)
    }
}
