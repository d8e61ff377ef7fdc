pragma ComponentBehavior: Bound

import QtQuick
import Guide.Renderer
import Guide.Theme

// An exhibitor's address, numbers and links under a grey bar.
Column {
    id: block

    // As contactRows() makes them.
    required property var contacts
    readonly property real valueX: 220 * Theme.scale

    signal linkPicked(int index)

    spacing: 20 * Theme.scale
    bottomPadding: spacing

    SectionBar {
        width: parent.width
        title: "CONTACT US"
    }

    Repeater {
        model: block.contacts

        Item {
            id: row

            required property int index
            required property var modelData

            width: block.width
            height: modelData.isLink ? link.height : value.height

            Label {
                x: block.spacing
                anchors.baseline: value.baseline
                styleName: "confDetailTitle"
                text: row.modelData.caption
            }
            Label {
                id: value
                x: block.valueX
                y: row.modelData.isLink ? (link.height - link.implicitContentHeight) / 2 : 0
                width: block.width - 260 * Theme.scale
                visible: !row.modelData.isLink
                styleName: "exhDetailTitle"
                wrapMode: Text.Wrap
                text: row.modelData.text
            }
            Button {
                id: link
                x: block.valueX
                width: Math.min(implicitWidth, block.width - x)
                visible: row.modelData.isLink
                styleName: "linkLabelButton"
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: row.modelData.text
                onClicked: block.linkPicked(row.index)
            }
        }
    }
}
