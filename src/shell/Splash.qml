import QtQuick

// Covers everything while the guide starts.
Image {
    objectName: "splash"
    anchors.fill: parent
    z: 2
    cache: false
}
