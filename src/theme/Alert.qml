import QtQuick
import Guide.Theme

// A modal message with a title and a row of buttons, each of which closes it.
PopUp {
    id: alert

    property alias title: header.title
    property alias message: body.text
    property alias buttons: group.labels
    readonly property real maximumSize: 560 * Theme.scale

    signal picked(int index)

    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: maximumSize
    height: Math.min(implicitHeight, maximumSize)
    horizontalPadding: 24 * Theme.scale
    bottomPadding: 16 * Theme.scale
    spacing: 16 * Theme.scale
    onPicked: close()

    background: Skin {
        name: "background-popup-skin"
    }

    Item {
        anchors.fill: parent
        implicitHeight: header.height + body.height + alert.spacing + group.height

        Header {
            id: header
            width: parent.width
            styleName: "alertHeader"
        }

        ScrollContainer {
            anchors.fill: parent
            anchors.topMargin: header.height
            anchors.bottomMargin: alert.spacing + group.height

            FormattedText {
                id: body
                width: parent.width
                format: Theme.format("smallDarkTextFormat")
                wrapMode: Text.Wrap
            }
        }

        ButtonGroup {
            id: group
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Math.min(implicitWidth, parent.width)
            styleName: "alertButtonGroup"
            onPicked: index => alert.picked(index)
        }
    }
}
