import QtQuick
import Guide.Card
import Guide.Common
import Guide.Exhibitors

CardFrame {
    id: view

    required property ExhibitorListingSub card

    veiled: false

    ExhibitorRows {
        anchors.bottomMargin: banner.height
        exhibitors: view.card.exhibitors
    }
    BannerPicture {
        id: banner
        anchors.bottom: parent.bottom
        image: view.card.banner.picture
        onTouched: view.card.bannerTouched()
    }
}
