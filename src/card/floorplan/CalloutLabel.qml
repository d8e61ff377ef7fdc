import QtQuick
import Guide.Floorplan
import Guide.Theme

// One line of a call-out, centred on the hall picture. A long one is set smaller to stay within it.
Label {
    required property Mark mark

    width: parent.width
    leftPadding: 20
    rightPadding: 20
    visible: mark.arrival > 0
    opacity: mark.arrival
    styleName: mark.styleName
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 24
    elide: Text.ElideRight
    text: mark.text
}
