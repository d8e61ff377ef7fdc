import QtQuick
import Guide.Theme

// The page of one calendar entry: its subject, with the children in a column below it.
ScrollContainer {
    id: page

    property alias subject: heading.text
    default property alias items: column.data
    readonly property real margin: 20 * Theme.scale

    anchors.fill: parent
    bottomPadding: margin

    Column {
        id: column
        x: page.margin
        width: page.width - 2 * page.margin
        topPadding: page.margin
        spacing: 20 * Theme.scale

        Label {
            id: heading
            width: parent.width
            styleName: "exhDetailTitleBold"
            html: true
            wrapMode: Text.Wrap
        }
    }
}
