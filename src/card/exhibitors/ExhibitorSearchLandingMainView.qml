import QtQuick
import Guide.Card
import Guide.Common
import Guide.Exhibitors

CardFrame {
    id: view

    required property ExhibitorSearchLandingMain card

    SearchLanding {
        search: view.card.search
        subPages: view.card.subPages
        recentTitle: "Recent Exhibitors"
        onSubPagePicked: index => view.card.subPageSelected(index)

        results: ExhibitorRows {
            exhibitors: view.card.results
        }
    }
}
