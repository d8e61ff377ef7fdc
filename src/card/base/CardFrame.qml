import QtQuick
import Guide.Card
import Guide.Theme

// The root of every card's view. Its children are the card's content, below the header.
FocusScope {
    id: frame

    required property BaseMainCard baseCard
    // Whether the background is dimmed while the content shows.
    property bool veiled: true
    property real backgroundOpacity: 1
    // A button of the card's own, for the right-hand side of the header.
    property Item headerButton
    // Items that lie on the card itself, over its header and content.
    property alias overlays: overlayLayer.data
    default property alias content: contentContainer.data
    readonly property real headerHeight: header.height

    readonly property bool rises: baseCard.cardType === BaseMainCard.Pop
    readonly property bool hasRightButton: rises || baseCard.cardType === BaseMainCard.SubFeat
    readonly property real fade: baseCard.contentFade
    property real restingY: header.height

    x: rises ? 0 : Math.round((1 - baseCard.arrival) * width)
    y: rises ? Math.round((1 - baseCard.arrival) * height) : 0
    width: Theme.stageWidth
    height: Theme.stageHeight
    clip: true

    Rectangle {
        anchors.fill: parent
        visible: !frame.baseCard.bgTexture || frame.baseCard.isSearching
        opacity: frame.backgroundOpacity
        color: frame.baseCard.bgColor
    }
    Image {
        y: header.height
        width: parent.width
        height: parent.height - y - frame.baseCard.footerHeight
        opacity: frame.backgroundOpacity
        source: frame.baseCard.bgTexture ? "image://assets/" + frame.baseCard.bgTexture : ""
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        id: contentQuad
        anchors.fill: parent
        visible: frame.veiled
        opacity: frame.fade / 2
        color: "black"
    }
    Item {
        id: contentContainer
        x: Math.round(-50 * Theme.scale * frame.baseCard.movedAside)
        y: Math.round(frame.restingY * (1 - frame.baseCard.movedUp))
        width: parent.width
        height: parent.height - (frame.baseCard.isSearching ? Theme.statusBarHeight : header.height + footer.height)
        opacity: frame.fade
        visible: frame.baseCard.isContentShown
    }
    Header {
        id: header
        width: parent.width
        visible: opacity > 0
        title: frame.baseCard.headerText(frame.baseCard.myPageTitle,
                                         width - (frame.hasRightButton ? rightButton : leftButton).width)
        leftItem: frame.rises ? null : leftButton
        rightItem: frame.hasRightButton ? rightButton as Item : frame.headerButton
    }
    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: frame.baseCard.footerHeight
        visible: !frame.baseCard.isSearching
        color: "black"
    }
    Item {
        id: overlayLayer
        anchors.fill: parent
    }

    Button {
        id: leftButton

        readonly property bool opensMenu: frame.baseCard.cardType === BaseMainCard.Main

        objectName: styleName
        visible: !frame.rises
        styleName: opensMenu ? "menuButton" : "backButton"
        text: opensMenu ? "" : "Back"
        onClicked: opensMenu ? frame.baseCard.menuButtonTriggeredHandler() : frame.baseCard.backButtonTriggeredHandler()
    }
    Button {
        id: rightButton
        objectName: styleName
        visible: frame.hasRightButton
        styleName: frame.rises ? "closeButton" : "addVeltoButton"
        onClicked: frame.baseCard.closeButtonTriggeredHandler()
    }

    states: State {
        name: "searching"
        when: frame.baseCard.isSearching
        PropertyChanges {
            header.opacity: 0
            frame.restingY: Theme.statusBarHeight
        }
    }
    transitions: [
        Transition {
            to: "searching"
            NumberAnimation { property: "opacity"; duration: 100 }
            NumberAnimation { property: "restingY"; duration: 200 }
        },
        Transition {
            from: "searching"
            NumberAnimation { property: "opacity"; duration: 200 }
            NumberAnimation { property: "restingY"; duration: 100 }
        }
    ]
}
