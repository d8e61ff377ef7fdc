import QtQuick
import Guide.Card
import Guide.Common
import Guide.Programme

CardFrame {
    id: view

    required property ConfListSub card

    PickerButton {
        id: choice
        objectName: "picker"
        picker: view.card.picker
    }
    SessionRows {
        anchors.topMargin: choice.height
        sessions: view.card.sessions
    }
}
