import QtQuick
import Guide.Theme

// A titled box whose children scroll below the title.
Item {
    id: panel

    property alias title: header.title
    default property alias content: body.content
    readonly property real padding: 8 * Theme.scale

    implicitHeight: header.height + body.contentHeight + padding

    Skin {
        anchors.fill: parent
        name: "background-popup-skin"
    }

    Header {
        id: header
        width: parent.width
        styleName: "panelHeader"
    }

    ScrollContainer {
        id: body
        anchors.fill: parent
        anchors.margins: panel.padding
        anchors.topMargin: header.height
    }
}
