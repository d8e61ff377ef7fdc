import QtQuick
import Guide.Common
import Guide.Planner

// The picker of a Choice.
PickerButton {
    required property Choice choice

    picker: choice
}
