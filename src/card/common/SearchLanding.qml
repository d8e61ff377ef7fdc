import QtQuick
import Guide.Common
import Guide.Renderer
import Guide.Theme

// The content of a deck page that searches by name: the box, the sub pages and the recent searches.
SearchBox {
    id: landing

    required property SearchLandingCard card
    property alias recentTitle: recent.title
    property alias recentLimit: recent.limit

    search: card.search

    RowList {
        id: pages
        width: parent.width
        height: Math.min(contentHeight, parent.height)
        model: landing.card.subPages
        labelField: "PageTitle"
        onPicked: index => landing.card.subPageSelected(index)
    }
    SearchButtonGroup {
        id: recent
        y: pages.height + 40 * Theme.scale
        onSearchSelect: text => landing.search.searchFor(text)
    }
}
