import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A button in a button style. It is selected while `checked`.
T.Button {
    id: button

    property string styleName
    property int horizontalAlignment: look.alignLeft ? Text.AlignLeft : Text.AlignHCenter
    property int wrapMode: look.wraps ? Text.Wrap : Text.NoWrap
    readonly property controlLook look: Theme.look("button", styleName, down, enabled, checked)
    readonly property real iconRoom: picture.width > 0 ? picture.width + spacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth, Math.ceil(implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.max(implicitBackgroundHeight, picture.height,
                             text ? implicitContentHeight + topPadding + bottomPadding : 0)
    leftPadding: look.leftPadding + (look.iconAtRight ? 0 : iconRoom)
    topPadding: look.topPadding
    rightPadding: look.rightPadding + (look.iconAtRight ? iconRoom : 0)
    bottomPadding: look.bottomPadding
    spacing: look.gap
    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    containmentMask: TouchArea {
        control: button
        minimum: button.look.touchSize
    }

    background: Skin {
        implicitWidth: button.look.unscaledSkin ? texture.width : button.look.minWidth
        implicitHeight: button.look.unscaledSkin ? texture.height : button.look.minHeight
        name: button.look.skin
    }

    contentItem: FormattedText {
        text: button.text
        format: Theme.format(button.look.format)
        horizontalAlignment: button.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: button.wrapMode
        elide: button.wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    }

    Texture {
        id: picture
        x: Math.round(button.look.iconAtRight ? button.width - button.look.rightPadding - width
                                              : button.look.leftPadding)
        anchors.verticalCenter: parent.verticalCenter
        name: button.look.icon
    }
}
