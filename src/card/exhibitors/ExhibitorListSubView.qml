import Guide.Card
import Guide.Exhibitors

CardFrame {
    id: view

    required property ExhibitorListSub card

    ExhibitorRows {
        exhibitors: view.card.exhibitors
    }
}
