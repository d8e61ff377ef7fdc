/*
 * Draws the theme's controls in QML and hands the picture of each scene to saveShot. Every test
 * builds its own ThemedScreen, so no state passes from one to the next, and gives show() a piece
 * of QML that becomes the content of the item called sheet. The tests state no expectations
 * themselves: a control is covered by being in a scene, in each state that should be seen. Sizes
 * derive from sheet.width or parent.width, so the scenes follow the device that the screen is made
 * for.
 */
#include "theme/ThemedScreen.h"

TEST(Tour, ShowsTheButtons)
{
    ThemedScreen screen;
    // The first Repeater makes a Row for each of six style names, beginning with the empty one,
    // and each Row holds the same four Buttons: up, down, disabled and checked. A name added to
    // the model is therefore drawn in all four states, and six names give 24 buttons. The second
    // Header sets an overlong title between two buttons, where text and buttons compete for the
    // width.
    screen.show(R"(
        Column {
            width: sheet.width; spacing: 12
            Header {
                width: parent.width; title: "Buttons"
                leftItem: Button { styleName: "menuButton" }
                rightItem: Button { styleName: "settingsButton" }
            }
            Header {
                width: parent.width; title: "A title that is far too long for the header of a phone"
                leftItem: Button { styleName: "backButton"; text: "Back" }
                rightItem: Button { styleName: "closeButton" }
            }
            Repeater {
                model: ["", "quietButton", "callToActionButton", "dangerButton", "forwardButton", "transparentButton"]
                Row {
                    x: 12; spacing: 12
                    Button { styleName: modelData; text: "Up" }
                    Button { styleName: modelData; text: "Down"; down: true }
                    Button { styleName: modelData; text: "Disabled"; enabled: false }
                    Button { styleName: modelData; text: "Selected"; checked: true }
                }
            }
            Flow {
                x: 12; width: parent.width - 24; spacing: 12
                Button { styleName: "addVeltoButton" }
                Button { styleName: "addVeltoButton"; checked: true }
                Button { styleName: "orangeButton"; text: "Orange" }
                Repeater {
                    model: ["clearButton", "closePopButton", "backSessionButton", "playVideoButton"]
                    Button { styleName: modelData }
                }
            }
            Rectangle {
                width: parent.width; height: 170
                Row {
                    x: 12; spacing: 24
                    Button { styleName: "linkLabelButton"; text: "example.org"; height: 60 }
                    Button { styleName: "transparentHandoutButton"; text: "Handout" }
                    Button { styleName: "transparentSpeakerButton"; text: "Speaker" }
                }
                Button { x: 20; y: 80; width: parent.width - 40; styleName: "accordionItemHeader"; text: "TRADE NAMES" }
            }
        })");
    screen.saveShot("controls-buttons");
}

TEST(Tour, ShowsTheInputs)
{
    ThemedScreen screen;
    // Controls with an on and an off state appear in both, side by side, and those with a value
    // get one between their ends, so that the filled and the empty part both show. The inner
    // Column is 40 narrower than its parent and starts at 20, which leaves equal margins, while
    // the search field, the tabs and the tool bar span the full width.
    screen.show(R"(
        Column {
            width: sheet.width; spacing: 16
            TextField { width: parent.width; styleName: "searchTextInput"; placeholderText: "Search by Name" }
            TabBar { width: parent.width; labels: ["Details", "Actions", "A label of two lines"]; currentIndex: 0 }
            Column {
                x: 20; width: parent.width - 40; spacing: 16
                TextField { width: parent.width; text: "Typed text" }
                TextArea { width: parent.width; placeholderText: "Event Description" }
                Row { spacing: 20; CheckBox { text: "Off" } CheckBox { text: "On"; checked: true } CheckBox { text: "Disabled"; enabled: false } }
                Row { spacing: 20; Radio { text: "One" } Radio { text: "Two"; checked: true } }
                Slider { value: 0.3 }
                Row { spacing: 20; ToggleSwitch {} ToggleSwitch { checked: true } NumericStepper { value: 12 } }
                Row { spacing: 20; ProgressBar { value: 0.6 } ProgressBar { value: 0.3; enabled: false } }
                ProgressBar { width: parent.width; height: 5; value: 0.4 }
                PageIndicator { count: 6; currentIndex: 1 }
                ButtonGroup { labels: ["First", "Second"] }
            }
            ToolBar { width: parent.width; Button { text: "Tool" } Button { text: "Bar" } }
        })");
    screen.saveShot("controls-inputs");
}

TEST(Tour, ShowsTheTextsAndBoxes)
{
    ThemedScreen screen;
    // The alias becomes a property of the sheet itself, because show() pastes this text straight
    // into the sheet's braces. That lets C++ reach the Alert, whose id is visible only inside the
    // QML. The ScrollText mixes real tags with a bare ampersand and the unknown tag <plain>, so
    // the shot also covers text that only resembles markup.
    QQuickItem* sheet = screen.show(R"(
        property alias alerting: alert.visible
        Panel {
            id: panel; x: 12; y: 12; width: parent.width - 24; title: "Panel"
            Column {
                x: 12
                Repeater {
                    model: ["exhDetailTitle", "exhDetailTitleBold", "confDetailTitle", "speakerNameBold", "speakerCompany",
                            "speakerTitle", "floorLineExhName", "menu-label", "sessionHeaderLabel", "sessionTimeLabel",
                            "sessionTitleLabel", "sessionSectionLabel", "sessionSectionBoldLabel", "sessionLocationLabel",
                            "boothPopupExhLabel", "boothPopupBoothLabel"]
                    Label { styleName: modelData; text: modelData }
                }
            }
        }
        Label { id: error; x: 32; y: panel.height + 24; styleName: "loginErrorLabel"; text: "loginErrorLabel" }
        ScrollText {
            anchors { top: error.bottom; bottom: parent.bottom } width: parent.width
            html: true; text: "<p>Caf&eacute; <b>bold</b>, <i>italic</i> & <plain></p><ul><li>One</li><li>Two</li></ul>"
        }
        Alert { id: alert; title: "Alert"; message: "A message long enough to wrap onto a second line."; buttons: ["Yes", "No"] }
        )");
    // Taken before the alert is switched on, so that the alert does not cover the texts.
    screen.saveShot("controls-texts");
    // Writing through the alias sets alert.visible. The name must match the property declared in
    // the QML, since setProperty would otherwise just add a dynamic property and leave the alert
    // as it was.
    sheet->setProperty("alerting", true);
    screen.saveShot("controls-alert");
}
