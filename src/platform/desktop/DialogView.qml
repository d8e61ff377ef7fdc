pragma ComponentBehavior: Bound

import QtQuick

// A system dialog. It owes nothing to the theme, since it also reports that the theme could not be loaded.
Rectangle {
    id: view

    required property real dpi
    property string title
    property string message
    property var buttons: []
    readonly property real unit: dpi / 326

    signal pressed(int button)

    anchors.fill: parent
    z: 2e6 // above the overlay of Qt's own pop-ups
    color: "#99001b29"

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(540 * view.unit, view.width * 0.9)
        height: content.height
        radius: 14 * view.unit
        color: "white"

        Column {
            id: content
            width: parent.width
            topPadding: 36 * view.unit
            spacing: 16 * view.unit

            Paragraph {
                text: view.title
                maximumLineCount: 3
                font.pixelSize: 32 * view.unit
                font.bold: true
            }
            Paragraph {
                text: view.message
                maximumLineCount: 16
                font.pixelSize: 27 * view.unit
                bottomPadding: 16 * view.unit
            }
            Row {
                Repeater {
                    model: view.buttons

                    MouseArea {
                        id: button

                        required property int index
                        required property string modelData

                        width: content.width / view.buttons.length
                        height: 88 * view.unit
                        onClicked: view.pressed(index)

                        Rectangle {
                            width: parent.width
                            height: 1
                            color: "#d5dde1"
                        }
                        Text {
                            anchors.centerIn: parent
                            text: button.modelData
                            color: button.pressed ? "#003a56" : "#00779a"
                            font.family: "Lato"
                            font.pixelSize: 30 * view.unit
                            font.bold: button.index === view.buttons.length - 1
                        }
                    }
                }
            }
        }
    }

    component Paragraph: Text {
        width: parent.width
        leftPadding: width / 16
        rightPadding: width / 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: "#1c2b33"
        font.family: "Lato"
    }
}
