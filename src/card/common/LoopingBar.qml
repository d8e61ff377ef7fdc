import QtQuick
import Guide.Theme

// A progress bar for a wait of unknown length: it fills over and over for as long as it is shown.
ProgressBar {
    id: bar

    property int period: 1000
    // How long the bar stays empty at first. A wait that ends sooner has no frames drawn for the bar.
    property int delay: 0

    objectName: "progressBar"

    SequentialAnimation on value {
        running: bar.visible

        PropertyAction { value: 0 }
        PauseAnimation { duration: bar.delay }
        NumberAnimation {
            from: 0
            to: 1
            duration: bar.period
            loops: Animation.Infinite
        }
    }
}
