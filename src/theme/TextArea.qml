import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A text input of several lines, which scrolls to keep the cursor in view.
FocusScope {
    id: area

    property alias text: editor.text
    property alias placeholderText: editor.placeholderText
    property string styleName
    property alias cursorPosition: editor.cursorPosition
    property alias framed: frame.visible
    readonly property controlLook look: Theme.look("textInput", styleName)

    implicitWidth: frame.implicitWidth
    implicitHeight: 2 * frame.implicitHeight

    InputBackground {
        id: frame
        anchors.fill: parent
        look: area.look
    }

    Flickable {
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        T.ScrollIndicator.vertical: ScrollBar {}

        T.TextArea.flickable: T.TextArea {
            id: editor

            readonly property textStyle format: Theme.format(area.look.format)

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: area.look.leftPadding
            focus: true
            font: format.font
            color: format.color
            selectionColor: color
            selectedTextColor: "white"
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            hoverEnabled: false
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

            FormattedText {
                x: editor.leftPadding
                y: editor.topPadding
                visible: editor.length === 0 && !editor.preeditText
                text: editor.placeholderText
                format: Theme.format("searchInputTextFormat")
            }
        }
    }

    FocusRing {
        id: ring
        shown: editor.activeFocus && ring.byKeyboard(editor.focusReason)
        unscaledSkin: area.look.unscaledSkin
    }
}
