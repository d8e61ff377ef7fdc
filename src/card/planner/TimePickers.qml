import QtQuick
import Guide.Planner
import Guide.Theme

// A label over the pickers of a time of day, which share the width.
Column {
    id: pickers

    required property TimeChoice time
    property alias label: heading.text
    readonly property int count: time.half.count > 0 ? 3 : 2
    readonly property real pickerWidth: Math.floor((width - (count - 1) * row.spacing) / count)

    spacing: 10 * Theme.scale

    Label {
        id: heading
    }
    Row {
        id: row
        spacing: 20 * Theme.scale

        ChoicePicker {
            objectName: pickers.objectName + "Hour"
            width: pickers.pickerWidth
            choice: pickers.time.hour
        }
        ChoicePicker {
            objectName: pickers.objectName + "Minute"
            width: pickers.pickerWidth
            choice: pickers.time.minute
        }
        ChoicePicker {
            objectName: pickers.objectName + "Half"
            width: pickers.pickerWidth
            visible: choice.count > 0
            choice: pickers.time.half
        }
    }
}
