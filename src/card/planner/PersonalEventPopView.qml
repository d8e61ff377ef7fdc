import QtQuick
import Guide.Card
import Guide.Common
import Guide.Planner
import Guide.Theme

CardFrame {
    id: view

    required property PersonalEventPop card
    readonly property real margin: 20 * Theme.scale
    readonly property real gap: 10 * Theme.scale
    readonly property bool hasForm: card.phase >= PersonalEventPop.Open

    ScrollContainer {
        id: form
        anchors { left: parent.left; top: parent.top; right: parent.right; bottom: foot.top }
        visible: view.hasForm
        bottomPadding: view.margin
        // The answer to a tap on the button below comes into view.
        onContentHeightChanged: if (error.visible) contentY = Math.max(0, contentHeight - height)

        Column {
            x: view.margin
            width: view.width - 2 * view.margin
            topPadding: view.margin
            spacing: 2 * view.gap

            Label {
                width: parent.width
                wrapMode: Text.Wrap
                text: "Use the form below to create a new personal event."
            }
            TextField {
                id: subject
                width: parent.width
                placeholderText: "Event Title"
                text: view.card.subject
                onAccepted: save.clicked()
            }
            ChoicePicker {
                objectName: "eventDay"
                width: parent.width
                choice: view.card.day
            }
            TimePickers {
                objectName: "start"
                width: parent.width
                label: "Start Time:"
                time: view.card.start
            }
            TimePickers {
                objectName: "end"
                width: parent.width
                label: "End Time:"
                time: view.card.end
            }
            TextArea {
                id: description
                width: parent.width
                height: 2 * subject.height
                placeholderText: "Event Description"
                text: view.card.description
            }
            Label {
                id: error
                width: parent.width
                visible: text !== ""
                styleName: "loginErrorLabel"
                wrapMode: Text.Wrap
                text: view.card.error
            }
        }
    }

    // Outside the scrolling area, so that the buttons are always in view.
    Column {
        id: foot
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: view.margin }
        visible: view.hasForm
        spacing: view.margin

        LoopingBar {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.card.phase === PersonalEventPop.Saving
        }
        Row {
            spacing: view.gap

            Button {
                id: save
                width: (foot.width - view.gap) / 2
                enabled: view.card.phase === PersonalEventPop.Open
                focusPolicy: Qt.StrongFocus
                text: view.card.isEditing ? "Update Event" : "Add Event"
                onClicked: view.card.save(subject.text, description.text)

                FocusRing {}
            }
            Button {
                width: save.width
                focusPolicy: Qt.TabFocus
                styleName: "quietButton"
                text: "Cancel"
                onClicked: view.card.closeButtonTriggeredHandler()

                FocusRing {}
            }
        }
    }

    MissingNotice {
        visible: view.card.phase === PersonalEventPop.Missing
        styleName: ""
        text: "This event is no longer available."
    }
}
