pragma ComponentBehavior: Bound

import QtQuick
import Guide.Theme

// Collapsible panels of text, of which at most one is open. They start closed, unless there is only one.
Column {
    id: accordion

    // Each has a `title`, a `text`, and the flags `isHtml` and `isInset`. Setting them starts afresh.
    property var panels: []
    property int openIndex: -1

    onPanelsChanged: {
        repeater.model = []
        openIndex = panels.length === 1 ? 0 : -1
        repeater.model = panels
    }

    Repeater {
        id: repeater

        Column {
            id: panel

            required property int index
            required property var modelData
            readonly property bool isOpen: index === accordion.openIndex
            property real openness: isOpen ? 1 : 0

            width: accordion.width
            bottomPadding: Math.round(5 * Theme.scale)

            Behavior on openness {
                NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
            }

            Button {
                width: parent.width
                styleName: "accordionItemHeader"
                wrapMode: Text.Wrap
                text: panel.modelData.title
                checked: panel.isOpen
                onClicked: accordion.openIndex = panel.isOpen ? -1 : panel.index
            }
            Item {
                width: parent.width
                height: Math.round(panel.openness * (body.height + 2 * body.y))
                visible: height > 0
                clip: true

                Label {
                    id: body
                    x: panel.modelData.isInset ? 16 * Theme.scale : 0
                    y: 5 * Theme.scale
                    width: parent.width - 2 * x
                    styleName: "exhDetailTitle"
                    html: panel.modelData.isHtml
                    wrapMode: Text.Wrap
                    text: panel.modelData.text
                }
            }
        }
    }
}
