import QtQuick
import Guide.Card
import Guide.Planner
import Guide.Theme

CardFrame {
    id: view

    required property VeltoMain card
    readonly property real margin: 20 * Theme.scale
    readonly property bool isSignedIn: card.phase === VeltoMain.SignedIn
    readonly property bool isSignedOut: card.phase === VeltoMain.SignedOut || card.phase === VeltoMain.Syncing

    backgroundOpacity: isSignedOut ? 0.35 : 0.95
    headerButton: Button {
        objectName: styleName
        visible: view.isSignedIn
        styleName: "settingsButton"
        onClicked: view.card.showAccount()
    }

    Column {
        x: view.margin
        y: view.margin
        width: parent.width - 2 * view.margin
        visible: view.isSignedOut
        spacing: 50 * Theme.scale

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: view.card.introduction
        }
        Button {
            width: parent.width
            visible: view.card.phase === VeltoMain.SignedOut
            text: "Log In / Sign Up"
            onClicked: view.card.signIn()
        }
        Label {
            width: parent.width
            visible: view.card.phase === VeltoMain.Syncing
            styleName: "loginErrorLabel"
            wrapMode: Text.Wrap
            text: "The app is syncing currently. Please try again once the sync is complete."
        }
    }

    PlannerTabs {
        anchors.fill: parent
        visible: view.isSignedIn
        card: view.card
    }
}
