import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A bar whose children stand in a row and scroll sideways.
Item {
    id: bar

    default property alias content: row.data
    readonly property real padding: 14 * Theme.scale
    readonly property real minimumSize: 88 * Theme.scale

    implicitWidth: Math.max(minimumSize, row.width)
    implicitHeight: Math.max(minimumSize, row.height)

    Skin {
        anchors.fill: parent
        name: "header-background-skin"
        tiled: true
    }

    Flickable {
        anchors.fill: parent
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width
        clip: true

        T.ScrollIndicator.horizontal: ScrollBar {}

        Row {
            id: row
            padding: bar.padding
            spacing: 8 * Theme.scale
        }
    }
}
