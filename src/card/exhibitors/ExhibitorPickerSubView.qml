import QtQuick
import Guide.Card
import Guide.Common
import Guide.Exhibitors

CardFrame {
    id: view

    required property ExhibitorPickerSub card

    PickerButton {
        id: choice
        picker: view.card.picker
    }
    ExhibitorRows {
        anchors.topMargin: choice.height
        exhibitors: view.card.exhibitors
    }
}
