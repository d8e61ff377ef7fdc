pragma ComponentBehavior: Bound

import QtQuick
import Guide.Card
import Guide.Programme
import Guide.Theme

CardFrame {
    id: view

    required property SurveySubCard card
    readonly property real margin: 20 * Theme.scale

    veiled: false

    ScrollContainer {
        anchors.fill: parent
        visible: view.card.form.count > 0

        Column {
            id: page
            x: view.margin
            width: view.width - 2 * view.margin
            topPadding: view.margin
            bottomPadding: view.margin
            spacing: 2 * view.margin

            Repeater {
                model: view.card.form

                SurveyQuestion {
                    width: page.width
                    form: view.card.form
                }
            }
            Button {
                width: parent.width
                enabled: view.card.canSubmit
                text: "Submit"
                onClicked: view.card.submit()
            }
        }
    }
}
