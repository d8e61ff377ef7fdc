import QtQuick
import Guide.Theme

// A pop-up beside its parent item, with an arrow that points at it.
PopUp {
    id: callout

    // The parent's place on the stage, taken when the callout opens.
    property rect origin
    readonly property real roomBelow: Theme.stageHeight - origin.bottom - margins - arrowLength
    readonly property real roomAbove: origin.top - margins - arrowLength
    readonly property real roomRight: Theme.stageWidth - origin.right - margins - arrowLength
    readonly property real roomLeft: origin.left - margins - arrowLength
    // The side of the body that carries the arrow.
    readonly property string side: height <= roomBelow ? "top"
                                 : height <= roomAbove ? "bottom"
                                 : width <= roomRight ? "left"
                                 : width <= roomLeft ? "right"
                                 : roomBelow >= roomAbove ? "top" : "bottom"
    readonly property int overlap: 3
    readonly property real arrowLength: Theme.skins.find("callout-arrow-top-skin").height * Theme.scale - overlap

    x: side === "left" ? origin.width + arrowLength
     : side === "right" ? -width - arrowLength : (origin.width - width) / 2
    y: side === "top" ? origin.height + arrowLength
     : side === "bottom" ? -height - arrowLength : (origin.height - height) / 2
    margins: 16 * Theme.scale
    padding: 8 * Theme.scale
    onAboutToShow: origin = parent.mapToItem(null, 0, 0, parent.width, parent.height)

    background: Skin {
        name: "background-popup-skin"

        Texture {
            x: callout.side === "left" ? callout.overlap - width
             : callout.side === "right" ? parent.width - callout.overlap
             : (callout.origin.width - width) / 2 - callout.x
            y: callout.side === "top" ? callout.overlap - height
             : callout.side === "bottom" ? parent.height - callout.overlap
             : (callout.origin.height - height) / 2 - callout.y
            name: `callout-arrow-${callout.side}-skin`
        }
    }
}
