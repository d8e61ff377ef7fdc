import QtQuick
import Guide.Card
import Guide.Common
import Guide.Floorplan
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property FloorSub card

    veiled: false
    overlays: BannerPicture {
        anchors.bottom: parent.bottom
        visible: !isEmpty && !view.card.isSideways && !view.card.isSearching
        image: view.card.banner.picture
        onTouched: view.card.bannerTouched()
    }

    SearchBox {
        search: view.card.search
        alwaysShown: false
        results: RowList {
            anchors.fill: parent
            model: view.card.origins
            kind: RowKind.VeltoExhibitorListItemRenderer
            labelField: "e_exhname"
            secondLineField: "boothdisplay"
            onPicked: index => view.card.originSelected(index)
        }

        BoothMap {
            visible: !view.card.isSearching
            map: view.card.map
            headerHeight: view.headerHeight
            topReserve: view.card.offersDirections ? view.headerHeight : 0

            Button {
                width: parent.width
                visible: view.card.offersDirections && view.card.map.hasSheet
                text: "Get Directions"
                onClicked: view.card.search.enter()
            }
        }
    }

    Timer {
        interval: 500
        repeat: true
        running: view.card.map.hasSheet
        onTriggered: view.card.pollOrientation()
    }
}
