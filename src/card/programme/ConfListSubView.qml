import QtQuick
import Guide.Card
import Guide.Programme
import Guide.Renderer

CardFrame {
    id: view

    required property ConfListSub card

    PickerList {
        id: picker
        objectName: "picker"
        width: parent.width
        model: view.card.choices
        labelField: view.card.labelField
        prompt: view.card.prompt
        currentIndex: view.card.chosen
        onPicked: index => view.card.choose(index)
    }
    SessionRows {
        anchors.fill: parent
        anchors.topMargin: picker.height
        sessions: view.card.sessions
    }
}
