import QtQuick
import Guide.Common
import Guide.Planner
import Guide.Theme

// The picker of a Choice, which the keyboard can reach too.
PickerButton {
    required property Choice choice

    picker: choice
    focusPolicy: Qt.StrongFocus

    FocusRing {}
}
