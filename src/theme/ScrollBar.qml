import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// The thumb that shows, while a view scrolls, where it stands. Attach it as a ScrollIndicator.
T.ScrollIndicator {
    id: bar

    property bool alwaysShown: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 4 * Theme.scale
    leftPadding: vertical ? 0 : padding
    topPadding: vertical ? padding : 0
    minimumSize: 10 * Theme.scale / Math.max(1, vertical ? availableHeight : availableWidth)

    contentItem: Skin {
        implicitWidth: texture.width * Theme.scale
        implicitHeight: texture.height * Theme.scale
        name: bar.vertical ? "vertical-scroll-bar-thumb-skin" : "horizontal-scroll-bar-thumb-skin"
        opacity: bar.size < 1 && (bar.active || bar.alwaysShown) ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
    }
}
