import QtQuick
import Guide.Theme

// A grey bar with a title, over a text in HTML that wraps to the block's width.
Item {
    id: block

    property alias title: heading.text
    property alias content: body.text
    readonly property real padding: 20 * Theme.scale

    implicitHeight: body.y + body.height

    Rectangle {
        id: bar
        width: parent.width
        height: 60 * Theme.scale
        color: "#AAAAAA"
    }

    Label {
        id: heading
        anchors.verticalCenter: bar.verticalCenter
        x: block.padding
        width: block.width - 2 * block.padding
        styleName: "confDetailTitle"
        elide: Text.ElideRight
    }

    Label {
        id: body
        x: block.padding
        y: bar.height + 10 * Theme.scale
        width: heading.width
        styleName: "exhDetailTitle"
        html: true
        wrapMode: Text.Wrap
    }
}
