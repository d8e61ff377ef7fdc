pragma ComponentBehavior: Bound

import QtQuick
import Guide.Shell
import Guide.Theme

Rectangle {
    id: view

    required property CardNavigator navigator

    width: Theme.stageWidth
    height: Theme.stageHeight
    color: "black"
    clip: true

    ListView {
        id: pages

        readonly property bool isAtRest: !moving && Math.abs(contentX - originX - currentIndex * width) < 1

        // A new list of pages would otherwise start over at the first.
        function setPages() {
            const page = view.navigator.currentPage
            model = view.navigator.pageIDs
            positionViewAtIndex(page, ListView.Beginning)
            currentIndex = page
        }
        function reportRest() {
            if (isAtRest)
                view.navigator.pageSettled(currentIndex)
        }

        objectName: "deck"
        x: Math.round(-50 * Theme.scale * view.navigator.movedAside)
        width: parent.width
        height: parent.height
        orientation: ListView.Horizontal
        interactive: view.navigator.isFooterShown
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 400
        highlightMoveVelocity: -1
        maximumFlickVelocity: 6 * width
        keyNavigationEnabled: false
        cacheBuffer: 0
        onIsAtRestChanged: Qt.callLater(reportRest)
        Component.onCompleted: setPages()

        delegate: Item {
            id: holder

            required property string modelData

            width: pages.width
            height: pages.height
            Component.onCompleted: view.navigator.mountPage(modelData, holder)
        }

        Connections {
            target: view.navigator

            function onPagesChanged() { pages.setPages() }
            function onPageRequested(page: int) { pages.currentIndex = page }
        }
    }

    // A deck without cards still leads to the menu.
    Loader {
        width: parent.width
        active: view.navigator.pageIDs.length === 0

        sourceComponent: Header {
            leftItem: Button {
                objectName: styleName
                styleName: "menuButton"
                onClicked: view.navigator.menuBtnPressed()
            }
        }
    }

    Item {
        objectName: "footBand"
        anchors.bottom: parent.bottom
        width: parent.width
        height: view.navigator.footerHeight
        visible: opacity > 0
        opacity: view.navigator.isFooterShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }

        PageIndicator {
            objectName: "pageIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round((strip.y - implicitContentHeight) / 2 - topPadding)
            count: pages.count
            currentIndex: pages.currentIndex
        }
        BannerStrip {
            id: strip
            y: 40 * Theme.scale
            manager: view.navigator.banners
        }
    }
}
