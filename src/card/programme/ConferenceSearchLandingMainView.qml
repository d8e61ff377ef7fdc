import QtQuick
import Guide.Card
import Guide.Common
import Guide.Programme

CardFrame {
    id: view

    required property ConferenceSearchLandingMain card

    SearchLanding {
        card: view.card
        recentTitle: "Recent Conferences"
        recentLimit: 40

        results: SessionRows {
            sessions: view.card.results
        }
    }
}
