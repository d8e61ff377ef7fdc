import QtQuick
import Guide.Theme

// A progress bar for a wait of unknown length: it fills over and over for as long as it is shown.
ProgressBar {
    id: bar

    property int period: 1000

    objectName: "progressBar"

    NumberAnimation on value {
        running: bar.visible
        from: 0
        to: 1
        duration: bar.period
        loops: Animation.Infinite
    }
}
