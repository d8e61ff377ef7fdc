pragma ComponentBehavior: Bound

import QtQuick
import Guide.Theme

// A row of `count` symbols, of which the one at `currentIndex` stands out. It takes no touches.
Row {
    id: indicator

    property int count: 0
    property int currentIndex: 0

    padding: 6 * Theme.scale
    bottomPadding: 12 * Theme.scale
    spacing: 20 * Theme.scale

    Repeater {
        model: indicator.count

        Texture {
            required property int index

            name: index === indicator.currentIndex ? "page-indicator-selected-skin" : "page-indicator-normal-skin"
        }
    }
}
