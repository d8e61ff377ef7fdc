import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A switch whose thumb covers the side that does not apply.
T.Switch {
    id: toggle

    property string textOn: "ON"
    property string textOff: "OFF"
    readonly property controlLook track: Theme.look("button", "toggleSwitchTrack", down, enabled)
    readonly property controlLook thumb: Theme.look("button", "thumb", down, enabled)

    implicitWidth: track.minWidth
    implicitHeight: track.minHeight
    focusPolicy: Qt.NoFocus

    containmentMask: TouchArea {
        control: toggle
        minimum: toggle.thumb.touchSize
    }

    indicator: Skin {
        width: toggle.width
        height: toggle.height
        name: toggle.track.skin

        FormattedText {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: (toggle.checked ? -0.5 : 0.5) * toggle.thumb.minWidth
            text: toggle.checked ? toggle.textOn : toggle.textOff
            format: Theme.format(toggle.checked ? "smallUISelectedTextFormat" : "smallUILightTextFormat")
        }

        Skin {
            x: toggle.visualPosition * (parent.width - width)
            width: toggle.thumb.minWidth
            height: parent.height
            name: toggle.thumb.skin
        }
    }
}
