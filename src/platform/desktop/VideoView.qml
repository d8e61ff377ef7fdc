import QtQuick

// The system's video player. Like its dialogs, it owes nothing to the theme.
Rectangle {
    id: view

    required property real dpi
    // Empty until the video has been fetched.
    property url file
    property bool hasFailed: false
    readonly property bool cannotPlay: hasFailed || screen.status === Loader.Error
    readonly property real unit: dpi / 326

    signal closed

    anchors.fill: parent
    z: 1.5e6 // above the overlay of Qt's own pop-ups, below the dialogs
    color: "black"
    // By address, so that nothing imports Qt Multimedia before it is needed.
    onFileChanged: screen.setSource("VideoScreen.qml", { file: file })

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        id: screen
        anchors.fill: parent
    }
    Connections {
        target: screen.item

        function onFailed() { view.hasFailed = true }
    }

    Text {
        anchors.centerIn: parent
        visible: view.cannotPlay || screen.status === Loader.Null
        text: view.cannotPlay ? "This video cannot be played." : "Loading..."
        color: "white"
        font.family: "Lato"
        font.pixelSize: 30 * view.unit
    }

    Text {
        anchors.right: parent.right
        padding: 32 * view.unit
        text: "Close"
        color: button.pressed ? "#939bb0" : "white"
        font.family: "Lato"
        font.pixelSize: 30 * view.unit
        font.bold: true

        MouseArea {
            id: button
            anchors.fill: parent
            onClicked: view.closed()
        }
    }
}
