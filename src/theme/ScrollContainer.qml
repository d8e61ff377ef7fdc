import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// An area that scrolls up and down when its children reach below it.
Flickable {
    id: scroller

    default property alias content: body.data
    // Room to scroll into below the lowest child.
    property real bottomPadding: 0

    contentHeight: body.childrenRect.bottom + bottomPadding
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height
    maximumFlickVelocity: 8000 * Theme.scale
    flickDeceleration: 3000 * Theme.scale
    pixelAligned: true
    clip: true

    T.ScrollIndicator.vertical: ScrollBar {}

    Item {
        id: body
        width: scroller.width
    }
}
