import QtQuick
import Guide.Card
import Guide.Shell
import Guide.Theme

// The picture that says how the guide is used, with the button that closes it.
Item {
    id: help

    required property HomeScreen home

    objectName: "helpOverlay"
    anchors.fill: parent
    visible: opacity > 0
    opacity: home.isHelpShown ? 1 : 0

    Behavior on opacity {
        id: fading
        NumberAnimation { duration: fading.targetValue > 0 ? 0 : 300 }
    }

    TouchShield {}

    Texture {
        y: Theme.statusBarHeight
        width: parent.width
        height: parent.height
        name: help.opacity > 0 ? "tip-overlay" : ""
    }
    Button {
        anchors.centerIn: parent
        width: parent.width - 40 * Theme.scale
        text: help.home.helpButtonText
        onClicked: help.home.closeHelpScreen()
    }
}
