import QtQuick
import Guide.Card
import Guide.Floorplan
import Guide.Theme

CardFrame {
    id: view

    required property DirectionsMultiSub card

    veiled: false

    BoothMap {
        map: view.card.map
        headerHeight: view.headerHeight
        topReserve: Math.max(view.headerHeight, tabs.height) + band.height
    }
    TabBar {
        id: tabs
        width: parent.width
        visible: view.card.showsTabs
        labels: ["Step 1", "Step 2", "Step 3"]
        currentIndex: view.card.step
        onPicked: index => view.card.stepSelected(index)

        TouchShield {
            z: 1
            visible: !view.card.isReady
        }
    }
    HeadlineBand {
        id: band
        anchors.top: tabs.bottom
        minHeight: view.headerHeight
        visible: view.card.isReady
        text: view.card.headline
    }
}
