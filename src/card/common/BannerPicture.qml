import QtQuick
import Guide.Pictures
import Guide.Theme

// A banner as wide as the stage; without a picture it has no height. It answers one finger coming down.
Picture {
    id: banner

    signal touched

    objectName: "banner"
    width: Theme.stageWidth
    height: width * aspect
    visible: !isEmpty
    mipmap: implicitWidth > width

    MultiPointTouchArea {
        anchors.fill: parent
        onPressed: points => { if (points.length === 1) banner.touched() }
    }
}
