import QtQuick
import Guide.Theme

// A number between two buttons that lower and raise it.
Row {
    id: stepper

    property int value: 0
    property int from: 0
    property int to: 99
    property int stepSize: 1

    Button {
        text: "-"
        autoRepeat: true
        onClicked: stepper.value = Math.max(stepper.from, stepper.value - stepper.stepSize)
    }

    TextField {
        width: Math.max(implicitWidth, contentWidth + leftPadding + rightPadding)
        styleName: "stepperTextInput"
        text: stepper.value
        readOnly: true
    }

    Button {
        text: "+"
        autoRepeat: true
        onClicked: stepper.value = Math.min(stepper.to, stepper.value + stepper.stepSize)
    }
}
