import QtQuick
import Guide.Theme

// A long text that scrolls.
ScrollContainer {
    id: scroller

    property alias text: label.text
    property alias html: label.html

    Label {
        id: label
        width: scroller.width
        padding: 32 * Theme.scale
        rightPadding: 36 * Theme.scale
        wrapMode: Text.Wrap
    }
}
