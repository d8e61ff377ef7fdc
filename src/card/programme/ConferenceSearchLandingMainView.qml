import QtQuick
import Guide.Card
import Guide.Common
import Guide.Programme
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property ConferenceSearchLandingMain card

    SearchBox {
        search: view.card.search

        results: SessionRows {
            anchors.fill: parent
            sessions: view.card.results
        }

        RowList {
            id: searchTypes
            width: parent.width
            height: Math.min(contentHeight, parent.height)
            model: view.card.searchTypes
            labelField: "PageTitle"
            onPicked: index => view.card.searchTypeSelected(index)
        }
        SearchButtonGroup {
            anchors.top: searchTypes.bottom
            anchors.topMargin: 40 * Theme.scale
            title: "Recent Conferences"
            limit: 40
        }
    }
}
