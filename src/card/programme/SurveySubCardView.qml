pragma ComponentBehavior: Bound

import QtQuick
import Guide.Card
import Guide.Common
import Guide.Programme
import Guide.Theme

CardFrame {
    id: view

    required property SurveySubCard card

    veiled: false

    DetailPage {
        id: page
        visible: view.card.form.count > 0
        spacing: 2 * margin

        Repeater {
            model: view.card.form

            SurveyQuestion {
                width: page.columnWidth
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
