import QtQuick

// The containment mask of a control that answers touches in a larger area than it covers.
Item {
    required property Item control
    required property real minimum

    x: (control.width - width) / 2
    y: (control.height - height) / 2
    width: Math.max(control.width, minimum)
    height: Math.max(control.height, minimum)
}
