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

        property bool isLaidOut
        readonly property bool isAtRest: isLaidOut && !moving && !turn.running
                                         && Math.abs(contentX - originX - currentIndex * width) < 1

        // A list with a new model would otherwise start over at its first page.
        function layOut() {
            isLaidOut = false
            turn.stop()
            model = view.navigator.pageIDs
            currentIndex = view.navigator.currentPage
            positionViewAtIndex(currentIndex, ListView.Beginning)
            isLaidOut = true
        }

        // A new current index would not move the list while a finger rests on it, nor ever after.
        function turnTo(page: int) {
            // Ends any press, which would otherwise become a click on a page that has gone.
            enabled = false
            enabled = true
            turn.stop()
            view.navigator.indicatedPage = page
            turn.to = originX + page * width
            turn.start()
        }

        objectName: "deck"
        x: Math.round(-50 * Theme.scale * view.navigator.movedAside)
        width: parent.width
        height: parent.height
        orientation: ListView.Horizontal
        interactive: view.navigator.isFooterShown && !turn.running
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        maximumFlickVelocity: 6 * width
        keyNavigationEnabled: false
        cacheBuffer: 0
        // The list makes the next page ready as soon as that touches its edge, but the first page comes first.
        displayMarginEnd: firstFade.running ? -1 : 0
        onCurrentIndexChanged: view.navigator.indicatedPage = currentIndex
        onIsAtRestChanged: if (isAtRest) view.navigator.pageSettled(currentIndex)
        Component.onCompleted: layOut()

        delegate: Item {
            id: holder

            required property string modelData

            width: pages.width
            height: pages.height
            Component.onCompleted: view.navigator.mountPage(modelData, holder)
        }

        Timer {
            id: firstFade
            interval: 300
            running: true
        }

        NumberAnimation {
            id: turn
            target: pages
            property: "contentX"
            duration: 400
            easing.type: Easing.InOutQuad
        }

        Connections {
            target: view.navigator

            function onPagesChanged() { pages.layOut() }
            function onPageRequested(page: int) { pages.turnTo(page) }
        }
    }

    // A deck without cards still leads to the menu.
    Header {
        width: parent.width
        visible: pages.count === 0
        leftItem: Button {
            objectName: styleName
            styleName: "menuButton"
            onClicked: view.navigator.menuBtnPressed()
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
            y: Math.round((strip.y - height + bottomPadding - topPadding) / 2)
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
