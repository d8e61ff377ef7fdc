import QtQuick
import Guide.Card
import Guide.Common
import Guide.Exhibitors

CardFrame {
    id: view

    required property ExhibitorSearchLandingMain card

    SearchLanding {
        card: view.card
        recentTitle: "Recent Exhibitors"

        results: ExhibitorRows {
            exhibitors: view.card.results
        }
    }
}
