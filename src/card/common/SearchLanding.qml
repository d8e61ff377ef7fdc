import QtQuick
import Guide.Renderer
import Guide.Theme

// The content of a deck page that searches by name: the box, the sub pages and the recent searches.
SearchBox {
    id: landing

    required property RowListModel subPages
    property alias recentTitle: recent.title
    property alias recentLimit: recent.limit

    signal subPagePicked(int index)

    RowList {
        id: pages
        width: parent.width
        height: Math.min(contentHeight, parent.height)
        model: landing.subPages
        labelField: "PageTitle"
        onPicked: index => landing.subPagePicked(index)
    }
    SearchButtonGroup {
        id: recent
        y: pages.height + 40 * Theme.scale
        onSearchSelect: text => landing.search.searchFor(text)
    }
}
