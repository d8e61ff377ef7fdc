import QtQuick
import Guide.Common
import Guide.Exhibitors
import Guide.Theme

// The Actions tab of an exhibitor's card: the planner's buttons, or the way to sign in for them.
DetailPage {
    id: tab

    required property ExhibitorDetailSub card
    required property real logoHeight
    readonly property ExhDetailActions actions: card.actions
    readonly property real gap: 10 * Theme.scale

    ExhHeading {
        width: parent.width
        card: tab.card
        logoHeight: tab.logoHeight
    }

    Column {
        width: parent.width
        visible: tab.actions.isSignedIn
        spacing: tab.gap

        Button {
            width: parent.width
            text: tab.actions.plannerLabel
            checked: tab.actions.isSaved
            onClicked: tab.actions.addBtnHandler()
        }
        Button {
            width: parent.width
            enabled: !tab.actions.awaitsPlanner
            text: "Edit Notes"
            onClicked: tab.actions.notesBtnHandler()
        }
        Button {
            width: parent.width
            text: tab.actions.visitedLabel
            checked: tab.actions.isVisited
            onClicked: tab.actions.visitedHandler()
        }
    }

    Column {
        width: parent.width
        visible: !tab.actions.isSignedIn
        spacing: 2 * tab.gap

        Label {
            width: parent.width
            styleName: "exhDetailTitle"
            wrapMode: Text.Wrap
            text: tab.actions.signInHint
        }
        Button {
            width: parent.width
            text: tab.actions.signInLabel
            onClicked: tab.actions.loginBtnHandler()
        }
    }
}
