import QtQuick
import Guide.Common
import Guide.Shell
import Guide.Theme

// Shows a BannerManager's banners in turn: each drops out of sight, and the next stands in its place.
Item {
    id: strip

    required property BannerManager manager

    BannerPicture {
        id: banner
        image: strip.manager.picture
        enabled: !drop.running
        onTouched: strip.manager.touch()
    }

    Timer {
        interval: 7000
        repeat: true
        running: strip.visible && strip.manager.rotates
        onTriggered: drop.start()
    }

    SequentialAnimation {
        id: drop

        NumberAnimation {
            target: banner
            property: "y"
            to: 40 * Theme.scale + banner.height
            duration: 400
            easing.type: Easing.InBack
        }
        ScriptAction { script: strip.manager.showNext() }
        PropertyAction { target: banner; property: "y"; value: 0 }
    }
}
