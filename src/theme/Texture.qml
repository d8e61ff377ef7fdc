import QtQuick
import Guide.Theme

// A named picture, at the UI scale unless it is given a size. It shows nothing until the picture is loaded.
Item {
    id: picture

    property string name
    property real textureScale: Theme.scale
    property alias fillMode: image.fillMode
    readonly property skinTexture texture: Theme.skins.find(name)

    implicitWidth: texture.width * textureScale
    implicitHeight: texture.height * textureScale

    Image {
        id: image
        anchors.fill: parent
        source: picture.texture.source
    }
}
