import QtQuick

// Takes every touch, so that nothing beneath it does. Unlike disabling, it leaves the look alone.
MultiPointTouchArea {
    objectName: "touchShield"
    anchors.fill: parent
    onGestureStarted: gesture => gesture.grab()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => wheel.accepted = true
    }
}
