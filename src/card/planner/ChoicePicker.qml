import QtQuick
import Guide.Planner
import Guide.Renderer
import Guide.Theme

// The picker of a Choice.
PickerList {
    required property Choice choice

    model: choice
    labelField: "label"
    currentIndex: choice.currentIndex
    focusPolicy: Qt.StrongFocus
    onPicked: index => choice.currentIndex = index

    FocusRing {}
}
