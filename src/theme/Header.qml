import QtQuick
import Guide.Theme

// The bar at the top of a card: a title between two optional items, below the device's status bar.
Item {
    id: header

    property string title
    property string styleName
    property Item leftItem
    property Item rightItem
    property real statusBarHeight: styleName ? 0 : Theme.statusBarHeight
    readonly property controlLook look: Theme.look("header", styleName)

    implicitWidth: look.minWidth
    implicitHeight: statusBarHeight + Math.round(look.minHeight)

    component Slot: Item {
        property Item item

        anchors.verticalCenter: parent.verticalCenter
        width: item?.visible ? item.width : 0
        height: item?.height ?? 0
        children: item ? [item] : []
    }

    Skin {
        anchors.fill: parent
        name: header.look.skin
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: header.statusBarHeight
        anchors.leftMargin: header.look.leftPadding
        anchors.rightMargin: header.look.rightPadding

        Slot {
            id: left
            item: header.leftItem
        }

        Slot {
            id: right
            anchors.right: parent.right
            item: header.rightItem
        }

        // Centred on the bar for as long as the items leave room for that.
        FormattedText {
            readonly property real from: left.width + header.look.gap
            readonly property real to: right.x - header.look.gap

            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(from, Math.min((parent.width - contentWidth) / 2, to - contentWidth))
            width: to - from
            text: header.title
            format: Theme.format(header.look.format)
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
