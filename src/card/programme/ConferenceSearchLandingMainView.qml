import QtQuick
import Guide.Card
import Guide.Common
import Guide.Programme

CardFrame {
    id: view

    required property ConferenceSearchLandingMain card

    SearchLanding {
        search: view.card.search
        subPages: view.card.searchTypes
        recentTitle: "Recent Conferences"
        recentLimit: 40
        onSubPagePicked: index => view.card.searchTypeSelected(index)

        results: SessionRows {
            anchors.fill: parent
            sessions: view.card.results
        }
    }
}
