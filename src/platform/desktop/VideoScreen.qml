import QtMultimedia
import QtQuick

// Plays a video file. A tap pauses it, goes on with it, or after its end plays it again.
VideoOutput {
    id: screen

    required property url file

    signal failed

    objectName: "videoScreen"

    MediaPlayer {
        id: player
        videoOutput: screen
        audioOutput: AudioOutput {}
        onErrorOccurred: screen.failed()
    }

    // Not before its owner listens: a file that is no video fails at once.
    Timer {
        interval: 1
        running: true
        onTriggered: {
            player.source = screen.file
            player.play()
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
    }
}
