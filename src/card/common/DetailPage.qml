import QtQuick
import Guide.Theme

// The scrolling page of a white card. Its children stand in a column, within the page's margins.
ScrollContainer {
    id: page

    default property alias items: column.data
    property alias spacing: column.spacing
    readonly property real margin: 20 * Theme.scale
    readonly property real columnWidth: width - 2 * margin

    anchors.fill: parent
    bottomPadding: margin

    Column {
        id: column
        x: page.margin
        width: page.columnWidth
        topPadding: page.margin
    }
}
