import QtQuick
import Guide.Theme

// Stands in the middle of a white card whose record no longer exists.
Label {
    objectName: "missingNotice"
    anchors.centerIn: parent
    width: parent.width - 80 * Theme.scale
    styleName: "exhDetailTitle"
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
