import QtQuick
import Guide.Card
import Guide.Common
import Guide.Exhibitors

CardFrame {
    id: view

    required property ExhibitorCatSub card

    Column {
        id: pickers

        PickerButton {
            picker: view.card.picker
        }
        PickerButton {
            visible: picker.count > 0
            picker: view.card.subCatPickerList
        }
    }
    ExhibitorRows {
        anchors.topMargin: pickers.height
        anchors.bottomMargin: banner.height
        exhibitors: view.card.exhibitors
    }

    overlays: BannerPicture {
        id: banner
        anchors.bottom: parent.bottom
        image: view.card.banner.picture
        onTouched: view.card.bannerTouched()
    }
}
