import QtQuick
import Guide.Renderer
import Guide.Theme

// A grey bar with a title, over a text in HTML that wraps to the block's width.
Item {
    id: block

    property alias title: bar.title
    property alias content: body.text
    readonly property real padding: 20 * Theme.scale

    implicitHeight: body.y + body.height

    SectionBar {
        id: bar
        width: parent.width
    }

    Label {
        id: body
        x: block.padding
        y: bar.height + 10 * Theme.scale
        width: block.width - 2 * block.padding
        styleName: "exhDetailTitle"
        html: true
        wrapMode: Text.Wrap
    }
}
