pragma ComponentBehavior: Bound

import QtQuick
import Guide.Common
import Guide.Exhibitors
import Guide.Theme

// The Details tab of an exhibitor's card.
DetailPage {
    id: tab

    required property ExhibitorDetailSub card
    required property real logoHeight
    readonly property real gap: 10 * Theme.scale

    ExhHeading {
        width: parent.width
        card: tab.card
        logoHeight: tab.logoHeight
        keepsRoom: tab.card.hasLogo
    }

    Column {
        id: visits
        width: parent.width
        spacing: tab.gap
        bottomPadding: tab.card.appointment || booths.count > 0 ? 2 * tab.gap : tab.gap

        Rectangle {
            width: parent.width
            height: Math.max(90 * Theme.scale, appointment.height)
            visible: tab.card.appointment !== ""
            color: "#FFFF99"

            Label {
                id: appointment
                width: parent.width
                padding: tab.gap
                styleName: "exhDetailTitle"
                wrapMode: Text.Wrap
                text: tab.card.appointment
            }
        }
        Repeater {
            id: booths
            model: tab.card.booths

            Button {
                required property int index
                required property string modelData

                width: visits.width
                wrapMode: Text.Wrap
                text: modelData
                onClicked: tab.card.boothButtonHandler(index)
            }
        }
    }

    ExhFeaturesPanel {
        width: parent.width
        features: tab.card.features
    }
    ExhContactBlock {
        width: parent.width
        visible: !tab.card.features.isPending
        contacts: tab.card.contacts
        onLinkPicked: index => tab.card.urlBtnHandler(index)
    }
    Accordion {
        width: parent.width
        visible: !tab.card.features.isPending
        bottomPadding: 100 * Theme.scale - tab.margin
        panels: tab.card.panels
    }
}
