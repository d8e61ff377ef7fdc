import QtQuick
import Guide.Card
import Guide.Common
import Guide.Exhibitors
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view
    required property ExhibitorSearchLandingMain card

    SearchBox {
        search: view.card.search
        results: ExhibitorRows {
            exhibitors: view.card.results
        }

        RowList {
            id: subPages
            width: parent.width
            height: Math.min(contentHeight, parent.height)
            model: view.card.subPages
            labelField: "PageTitle"
            onPicked: index => view.card.subPageSelected(index)
        }
        SearchButtonGroup {
            y: subPages.height + 40 * Theme.scale
            title: "Recent Exhibitors"
            onSearchSelect: text => view.card.search.searchFor(text)
        }
    }
}
