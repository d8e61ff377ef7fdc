import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A text input of one line, with a prompt while it is empty.
T.TextField {
    id: field

    property string styleName
    readonly property controlLook look: Theme.look("textInput", styleName, activeFocus, enabled)
    readonly property textStyle format: Theme.format(look.format)

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    leftPadding: look.leftPadding + icon.width
    topPadding: look.topPadding
    rightPadding: look.rightPadding
    bottomPadding: look.bottomPadding
    font: format.font
    color: format.color
    selectionColor: color
    selectedTextColor: "white"
    horizontalAlignment: format.centred ? TextInput.AlignHCenter : TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    hoverEnabled: false

    containmentMask: TouchArea {
        control: field
        minimum: field.look.touchSize
    }

    background: InputBackground {
        look: field.look
    }

    Texture {
        id: icon
        x: Math.round(field.look.leftPadding)
        anchors.verticalCenter: parent.verticalCenter
        name: field.look.icon
    }

    FormattedText {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.length === 0 && !field.preeditText
        text: field.placeholderText
        format: Theme.format("searchInputTextFormat")
        verticalAlignment: field.verticalAlignment
        elide: Text.ElideRight
    }

    FocusRing {
        id: ring
        shown: field.activeFocus && ring.byKeyboard(field.focusReason)
        unscaledSkin: field.look.unscaledSkin
    }
}
