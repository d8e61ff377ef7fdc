import QtQuick
import Guide.Theme

// The instruction above the plan of a directions card. It grows to hold a long one.
Rectangle {
    required property real minHeight
    property alias text: label.text

    width: Theme.stageWidth
    height: Math.max(minHeight, Math.ceil(label.height + 16 * Theme.scale))
    color: "white"

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 20 * Theme.scale
        width: parent.width - 2 * x
        styleName: "exhDetailTitle"
        wrapMode: Text.Wrap
    }
    LineSeperator {
        anchors.top: parent.bottom
        width: parent.width
    }
}
