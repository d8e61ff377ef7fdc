import QtQuick
import Guide.Card
import Guide.Common
import Guide.Theme

CardFrame {
    id: view

    required property LoginPop card
    readonly property real margin: 20 * Theme.scale
    readonly property real spacing: 10 * Theme.scale

    overlays: LoadingOverlay {
        sprite: view.card.overlay
    }

    ScrollContainer {
        anchors.fill: parent
        anchors.bottomMargin: skip.height + 2 * view.margin

        Column {
            x: view.margin
            width: view.width - 2 * view.margin
            topPadding: view.margin
            spacing: 2 * view.spacing

            Label {
                width: parent.width
                wrapMode: Text.Wrap
                text: view.card.welcome
            }
            Label {
                width: parent.width
                topPadding: -view.spacing
                bottomPadding: 2 * view.spacing
                wrapMode: Text.Wrap
                text: view.card.invitation
            }
            TextField {
                id: username
                width: parent.width
                placeholderText: "Username"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onAccepted: logIn.clicked()
            }
            TextField {
                id: password
                width: parent.width
                placeholderText: "Password"
                echoMode: TextInput.Password
                onAccepted: logIn.clicked()
            }
            Item {
                width: parent.width
                height: logIn.height + 2 * view.spacing

                Button {
                    id: logIn
                    anchors.bottom: parent.bottom
                    width: parent.width
                    focusPolicy: Qt.StrongFocus
                    text: "Log In"
                    onClicked: view.card.logIn(username.text, password.text)

                    FocusRing {}
                }
            }
            Button {
                width: parent.width
                focusPolicy: Qt.TabFocus
                styleName: "transparentButton"
                text: "Need help? Click here."
                onClicked: view.card.askForHelp()

                FocusRing {}
            }
            Label {
                width: parent.width
                topPadding: 2 * view.spacing
                styleName: "loginErrorLabel"
                wrapMode: Text.Wrap
                text: view.card.error
            }
        }
    }

    Button {
        id: skip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { margins: view.margin; leftMargin: view.margin + view.spacing }
        focusPolicy: Qt.TabFocus
        styleName: "quietButton"
        text: "Skip for now"
        onClicked: view.card.closeButtonTriggeredHandler()

        FocusRing {}
    }
}
