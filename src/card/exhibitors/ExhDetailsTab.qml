pragma ComponentBehavior: Bound

import QtQuick
import Guide.Exhibitors
import Guide.Theme

// The Details tab of an exhibitor's card.
ScrollContainer {
    id: tab

    required property ExhibitorDetailSub card
    required property real logoHeight
    readonly property real margin: 20 * Theme.scale
    readonly property real spacing: 10 * Theme.scale

    Column {
        x: tab.margin
        width: tab.width - 2 * tab.margin
        topPadding: tab.margin

        ExhHeading {
            width: parent.width
            card: tab.card
            logoHeight: tab.logoHeight
            keepsRoom: tab.card.hasLogo
        }

        Column {
            id: visits
            width: parent.width
            spacing: tab.spacing
            bottomPadding: tab.card.appointment || booths.count > 0 ? 2 * tab.spacing : tab.spacing

            Rectangle {
                width: parent.width
                height: Math.max(90 * Theme.scale, appointment.height)
                visible: tab.card.appointment !== ""
                color: "#FFFF99"

                Label {
                    id: appointment
                    width: parent.width
                    padding: tab.spacing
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
            bottomPadding: 100 * Theme.scale
            panels: tab.card.panels
        }
    }
}
