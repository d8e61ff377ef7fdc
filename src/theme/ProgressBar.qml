import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A bar that fills as its value runs from 0 to 1.
T.ProgressBar {
    id: bar

    implicitWidth: 240 * Theme.scale
    implicitHeight: 22 * Theme.scale

    background: Rectangle {
        color: bar.enabled ? "white" : "transparent"
        radius: 4 * Theme.scale

        Skin {
            anchors.fill: parent
            name: bar.enabled ? "" : "background-disabled-skin"
        }
    }

    contentItem: Item {
        Skin {
            readonly property real leastWidth: 8 * Theme.scale

            width: leastWidth + bar.position * (parent.width - leastWidth)
            height: parent.height
            name: bar.enabled ? "button-up-skin" : "button-disabled-skin"
        }
    }
}
