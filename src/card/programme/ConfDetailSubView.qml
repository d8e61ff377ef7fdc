import QtQuick
import Guide.Card
import Guide.Common
import Guide.Programme
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property ConfDetailSub card

    component TextBlock: ExhDetailTextContainer {
        width: parent.width
        visible: content !== ""
    }

    veiled: false
    headerButton: Button {
        objectName: "sessionStar"
        visible: view.card.phase !== ConfDetailSub.Missing
        styleName: "addVeltoButton"
        checked: view.card.isSaved
        onClicked: view.card.plannerStarTapped()
    }

    MissingNotice {
        visible: view.card.phase === ConfDetailSub.Missing
        text: "This session is no longer available."
    }

    DetailPage {
        id: page
        visible: view.card.phase === ConfDetailSub.Shown
        spacing: margin

        Column {
            width: parent.width
            bottomPadding: page.margin
            spacing: page.margin

            Label {
                width: parent.width
                visible: text !== ""
                styleName: "exhDetailTitleBold"
                html: true
                wrapMode: Text.Wrap
                text: view.card.session.text("sessiontitle")
            }
            Button {
                width: parent.width
                visible: view.card.allowsAdd
                checked: view.card.isSaved
                text: view.card.plannerLabel
                onClicked: view.card.plannerButtonTapped()
            }
            Button {
                width: parent.width
                visible: text !== ""
                wrapMode: Text.Wrap
                text: view.card.locationLabel
                onClicked: view.card.locationSelected()
            }
        }
        SponsorSection {
            width: parent.width
            sponsors: view.card.sponsors
        }
        TextBlock {
            title: "FEE"
            content: view.card.session.text("Cost")
        }
        TextBlock {
            title: "DATE"
            content: view.card.date
        }
        TextBlock {
            title: "LOCATION"
            content: view.card.session.text("sessionlocation")
        }
        LinkSection {
            width: parent.width
            title: links.count > 1 ? "SPEAKERS" : "SPEAKER"
            links: view.card.speakers
            labelField: "speakername"
            linkStyleName: "transparentSpeakerButton"
            onPicked: index => view.card.speakerSelected(index)
        }
        TextBlock {
            title: "TYPE"
            content: view.card.session.text("Type")
        }
        TextBlock {
            title: "DESCRIPTION"
            content: view.card.session.text("Description")
        }
        LinkSection {
            width: parent.width
            title: "HANDOUTS"
            links: view.card.handouts
            labelField: "HandoutName"
            linkStyleName: "transparentHandoutButton"
            onPicked: index => view.card.handoutSelected(index)
        }
        Column {
            width: parent.width
            visible: view.card.hasSurvey
            spacing: 10 * Theme.scale

            SectionBar {
                width: parent.width
                title: "SESSION SURVEY"
            }
            LinkButton {
                styleName: "transparentHandoutButton"
                text: "Click here to take survey"
                onClicked: view.card.surveySelected()
            }
        }
    }
}
