import QtQuick
import Guide.Card
import Guide.Floorplan

CardFrame {
    id: view

    required property DirectionsSingleSub card

    veiled: false

    BoothMap {
        map: view.card.map
        headerHeight: view.headerHeight
        topReserve: band.height
    }
    HeadlineBand {
        id: band
        minHeight: view.headerHeight
        visible: view.card.isReady
        text: view.card.headline
    }
}
