import QtQuick
import Guide.Theme

// A named texture stretched to any size, its edges drawn at the UI scale.
Item {
    id: skin

    property string name
    property real textureScale: Theme.scale
    property bool tiled: false
    readonly property skinTexture texture: Theme.skins.find(name)

    // Laid out in texture pixels and scaled as one mesh, which leaves no seams between the regions.
    BorderImage {
        width: skin.width / scale
        height: skin.height / scale
        scale: skin.texture.fittingScale(skin.textureScale, skin.width, skin.height)
        transformOrigin: Item.TopLeft
        source: skin.texture.source
        border.left: skin.texture.left
        border.top: skin.texture.top
        border.right: skin.texture.right
        border.bottom: skin.texture.bottom
        horizontalTileMode: skin.tiled ? BorderImage.Repeat : BorderImage.Stretch
        verticalTileMode: horizontalTileMode
    }
}
