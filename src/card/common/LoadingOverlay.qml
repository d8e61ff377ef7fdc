import QtQuick
import Guide.Card
import Guide.Common
import Guide.Theme

// Shows a LoadingSprite over everything else, while there is one.
Rectangle {
    id: overlay

    property LoadingSprite sprite

    anchors.fill: parent
    visible: sprite !== null
    color: Qt.rgba(0, 0, 0, 0.7)
    onVisibleChanged: if (visible) forceActiveFocus()

    TouchShield {}

    Label {
        anchors.bottom: bar.top
        anchors.bottomMargin: 20 * Theme.scale
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: overlay.sprite?.message ?? ""
    }
    LoopingBar {
        id: bar
        anchors.centerIn: parent
    }
    Button {
        anchors.top: bar.bottom
        anchors.topMargin: 20 * Theme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        visible: overlay.sprite?.isSync ?? false
        text: "Cancel"
        onClicked: overlay.sprite.cancel()
    }
}
