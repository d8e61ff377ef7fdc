import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A thumb that is dragged along a track to set a value.
T.Slider {
    id: slider

    readonly property controlLook track: Theme.look("button", "sliderTrack", pressed, enabled)
    readonly property controlLook thumb: Theme.look("button", "thumb", pressed, enabled)

    implicitWidth: horizontal ? 2 * track.minWidth : track.minHeight
    implicitHeight: horizontal ? track.minHeight : 2 * track.minWidth

    containmentMask: TouchArea {
        control: slider
        minimum: slider.thumb.touchSize
    }

    background: Skin {
        name: slider.track.skin
    }

    handle: Skin {
        x: (slider.horizontal ? slider.visualPosition : 0.5) * (slider.width - width)
        y: (slider.horizontal ? 0.5 : slider.visualPosition) * (slider.height - height)
        width: slider.thumb.minWidth
        height: slider.thumb.minHeight
        name: slider.thumb.skin
    }
}
