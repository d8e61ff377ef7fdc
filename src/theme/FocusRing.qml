import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// Marks the control that it lies in while the keyboard has moved the focus there.
Rectangle {
    anchors.fill: parent
    anchors.margins: -2 * border.width
    visible: (parent as T.Control).visualFocus
    color: "transparent"
    border.color: "white"
    border.width: Math.ceil(2 * Theme.scale)
}
