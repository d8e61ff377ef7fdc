import QtQuick
import Guide.Card
import Guide.Renderer
import Guide.Shell
import Guide.Theme

Item {
    id: view

    required property HomeScreen home
    required property CardStack stack
    readonly property real menuWidth: Math.round(Math.min(width - 120 * Theme.scale, 520 * Theme.scale))

    width: Theme.stageWidth
    height: Theme.stageHeight
    visible: !stack.hidesDeck

    Rectangle {
        width: view.menuWidth
        height: parent.height
        visible: deck.x > 0
        color: view.home.menuColor

        RowList {
            objectName: "sideMenu"
            anchors.fill: parent
            anchors.topMargin: Theme.statusBarHeight
            opacity: 0.8
            kind: RowKind.SideMenuListItemRenderer
            model: visible ? view.home.menuRows : null
            labelField: "PageTitle"
            onPicked: index => view.home.menuRowSelected(index)
        }
    }

    CardNavigatorView {
        id: deck
        x: view.home.isMenuOpen ? view.menuWidth : 0
        navigator: view.home.deck

        Behavior on x {
            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }

        MouseArea {
            anchors.fill: parent
            visible: view.home.isMenuOpen
            onClicked: view.home.toggleMenu()
        }
    }
}
