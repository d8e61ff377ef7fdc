import QtQuick
import Guide.Card
import Guide.Planner
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property ProfilePop card
    readonly property real margin: 20 * Theme.scale

    component Detail: Row {
        property alias label: name.text
        property alias text: value.text

        width: parent.width

        Label {
            id: name
            width: 120 * Theme.scale
        }
        Label {
            id: value
            width: parent.width - name.width
            wrapMode: Text.Wrap
        }
    }

    Column {
        x: view.margin
        y: view.margin
        width: parent.width - 2 * view.margin
        visible: view.card.hasVisitor
        spacing: 30

        SectionBar {
            width: parent.width
            title: "DETAILS"
        }
        Detail {
            label: "Name:"
            text: view.card.fullName
        }
        Detail {
            label: "Email:"
            text: view.card.email
        }
    }
}
