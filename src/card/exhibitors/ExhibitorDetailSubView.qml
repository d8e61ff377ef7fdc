import QtQuick
import Guide.Card
import Guide.Common
import Guide.Exhibitors
import Guide.Theme

CardFrame {
    id: view

    required property ExhibitorDetailSub card

    veiled: false
    headerButton: Button {
        objectName: "plannerStar"
        visible: view.card.phase !== ExhibitorDetailSub.Missing
        styleName: "addVeltoButton"
        checked: view.card.actions.isSaved
        onClicked: view.card.actions.addBtnHandler()
    }
    overlays: NotesEditor {
        actions: view.card.actions
        headerHeight: view.headerHeight
    }

    MissingNotice {
        visible: view.card.phase === ExhibitorDetailSub.Missing
        text: "This exhibitor is no longer available."
    }

    TabBar {
        id: tabs
        width: parent.width
        visible: view.card.phase === ExhibitorDetailSub.Shown
        enabled: !view.card.isLoadingLogo
        labels: ["Details", "Actions"]
        currentIndex: view.card.tab
        onPicked: index => view.card.tabsChangeHandler(index)
    }
    ExhDetailsTab {
        anchors.topMargin: tabs.height
        visible: tabs.visible && view.card.tab === ExhibitorDetailSub.Details
        card: view.card
        logoHeight: tabs.height
    }
    ExhActionsTab {
        anchors.topMargin: tabs.height
        visible: view.card.tab === ExhibitorDetailSub.Actions
        card: view.card
        logoHeight: tabs.height
    }
}
