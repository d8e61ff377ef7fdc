import QtQuick
import Guide.Card
import Guide.Exhibitors
import Guide.Theme

// Covers an exhibitor's card while the visitor writes a note.
Rectangle {
    id: editor

    required property ExhDetailActions actions
    required property real headerHeight

    anchors.fill: parent
    visible: actions.isEditing
    color: "white"
    onVisibleChanged: if (visible) field.forceActiveFocus()

    TouchShield {}

    FontMetrics {
        id: metrics
        font: Theme.format(field.look.format).font
    }

    Rectangle {
        id: frame
        x: Math.round(15 * Theme.scale)
        y: Math.round(Math.max(50 * Theme.scale, Theme.statusBarHeight))
        width: parent.width - 2 * x
        height: Math.round(10 * metrics.height + 2 * field.look.leftPadding) + 2
        border.color: "black"

        TextArea {
            id: field
            objectName: "notesField"
            anchors.fill: parent
            anchors.margins: 1
            framed: false
            styleName: "notesTextInput"
            text: editor.actions.draft
            onTextChanged: editor.actions.draft = text
            onVisibleChanged: cursorPosition = text.length
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.height + editor.headerHeight
        spacing: 20 * Theme.scale

        Button {
            text: "Cancel"
            onClicked: editor.actions.cancelBtnHandler()
        }
        Button {
            text: "Save"
            onClicked: editor.actions.saveBtnHandler()
        }
    }
}
