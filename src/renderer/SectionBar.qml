import QtQuick
import Guide.Theme

// The grey bar that heads a section of a detail card. It grows for a title of several lines.
Rectangle {
    id: bar

    property alias title: heading.text
    property alias styleName: heading.styleName

    implicitHeight: Math.max(60 * Theme.scale, heading.height + 16 * Theme.scale)
    color: "#AAAAAA"

    Label {
        id: heading
        anchors.verticalCenter: parent.verticalCenter
        x: 20 * Theme.scale
        width: bar.width - 2 * x
        styleName: "confDetailTitle"
        wrapMode: Text.Wrap
    }
}
