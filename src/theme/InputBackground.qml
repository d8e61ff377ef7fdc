import QtQuick
import Guide.Theme

// The skin of a text input.
Skin {
    required property controlLook look

    implicitWidth: look.minWidth
    implicitHeight: Math.round(look.minHeight)
    name: look.skin
    textureScale: look.unscaledSkin ? 1 : Theme.scale
}
