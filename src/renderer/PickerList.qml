pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Guide.Renderer
import Guide.Theme

// A button that shows the current choice, or its prompt, and offers the choices in a pop-up. The Tab key
// reaches it, and the arrow keys then step through the choices.
// A pick only asks for a choice: the owner answers `picked` by setting `currentIndex`.
Button {
    id: picker

    required property RowListModel model
    property string labelField
    property string prompt
    property int currentIndex: -1
    readonly property real choicesHeight: model.count * Math.round(120 * Theme.scale)

    signal picked(int index)

    function choose(index: int) {
        Theme.closePopUp()
        if (index !== currentIndex)
            picked(index)
    }

    styleName: "pickerListButton"
    focusPolicy: Qt.StrongFocus
    enabled: model.count > 0
    text: currentIndex >= 0 && currentIndex < model.count ? model.text(currentIndex, labelField) : prompt
    // The space bar also reaches a picker whose choices are open.
    onClicked: if (!Theme.closePopUp())
                   (Theme.isTablet ? tabletPopUp : phonePopUp).createObject(picker)
    Keys.onUpPressed: if (currentIndex > 0) picked(currentIndex - 1)
    Keys.onDownPressed: if (currentIndex + 1 < model.count) picked(currentIndex + 1)

    FocusRing {}

    Component {
        id: phonePopUp

        PopUp {
            parent: T.Overlay.overlay
            anchors.centerIn: parent
            margins: 24 * Theme.scale
            padding: 8 * Theme.scale
            width: Theme.stageWidth - 2 * margins
            height: Math.min(picker.choicesHeight + 2 * padding,
                             Theme.stageHeight - 2 * (margins + Theme.statusBarHeight))
            onClosed: destroy()
            Component.onCompleted: open()

            background: Skin {
                name: "background-skin"
            }

            PickerChoices {
                model: picker.model
                labelField: picker.labelField
                selectedIndex: picker.currentIndex
                onPicked: index => picker.choose(index)
            }
        }
    }

    Component {
        id: tabletPopUp

        Callout {
            parent: picker
            width: Theme.stageWidth / 2 + 2 * padding
            height: Math.min(Math.min(picker.choicesHeight, Theme.stageHeight * 2 / 3) + 2 * padding,
                             Math.max(roomAbove, roomBelow))
            onClosed: destroy()
            Component.onCompleted: open()

            PickerChoices {
                model: picker.model
                labelField: picker.labelField
                selectedIndex: picker.currentIndex
                onPicked: index => picker.choose(index)
            }
        }
    }
}
