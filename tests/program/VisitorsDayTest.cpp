/*
 * Plays one visitor's day through the guide's screens, with fakes for the network, dialogs and app
 * state, and compares the guide's planner with the server's. The stations run in a fixed order, as
 * later ones change what earlier ones saved. The first half works online and must leave both
 * planners equal. The second makes changes offline, restarts, and expects them to reach the server
 * once the network is back and the app is activated again.
 */
#include "support/FakeClock.h"
#include "support/Planners.h"
#include "support/TestGuide.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Alder = "Alder & Ash Garden Rooms";
const QString Cafe = "Café Lumière Lanterns";
const QString Keynote = "Opening Keynote: The Garden as a Room";

/// The stations of a day at the show. Each starts and ends on the deck.
struct VisitorsDay : GuideTest
{
    void arriveAndSignIn()
    {
        launch();
        dismiss("Staging");
        signIn();
        screen.tap("Get Started");
    }

    void saveAnExhibitorWithANoteAndWalkThere()
    {
        search("Exhibitors", "alder & ash");
        screen.tap(Alder);
        screen.tap("Actions");
        screen.tap("Add to Velto Planner");
        writeNote("Ask about cedar.");

        screen.tap("Details");
        screen.tap("View: B1001 (Garden Innovations)");
        screen.tap("Get Directions");
        screen.type("5 Oaks");
        screen.tap("5 Oaks Fire Bowls");
        EXPECT_TRUE(screen.shows("marker-start"));
        EXPECT_TRUE(screen.shows("Find " + Alder + " in Booth 1001."));
        // The Backs close the cards opened since the search and Cancel leaves the search itself,
        // so that the next station can open the menu.
        goBack(3);
        screen.tap("Cancel");
    }

    void saveASessionAndRateIt()
    {
        search("Education", "opening keynote");
        screen.tap(Keynote);
        screen.tap("Add to Velto Planner");
        screen.tap("Click here to take survey");
        screen.tap("5");
        screen.tap("surveyComment");
        screen.type("More shade");
        screen.tap("Submit");
        dismiss("Success!");
        goBack(1);
        screen.tap("Cancel");
    }

    void planAnEvent()
    {
        openPage("Velto Planner");
        screen.tap("Calendar");
        screen.tap("Add Personal Event");
        screen.tap("Event Title");
        screen.type("Tea");
        // Each pair is a picker and the choice to tap in it. Start hour 3, minute 05 and PM reach
        // the server as 15:05:00.
        const std::pair<QString, QString> picks[] = {{"eventDay", "Friday, October 21, 2016"},
                                                     {"startHour", "3"},
                                                     {"startMinute", "05"},
                                                     {"startHalf", "PM"},
                                                     {"endHour", "4"},
                                                     {"endMinute", "10"},
                                                     {"endHalf", "PM"}};
        for (const auto& [picker, choice] : picks) {
            screen.tap(picker);
            screen.tap(choice);
            EXPECT_TRUE(screen.lacks("pickerChoices"));
        }
        screen.tap("Add Event");
        dismiss("Success!");
    }

    // Taps the exhibitor without opening a page, so it relies on the planner that planAnEvent()
    // left open. The café and "Lighting After Dark" are added by no station: they come with the
    // account's planner.
    void changeThePlanner()
    {
        screen.tap(Alder);
        screen.tap("Actions");
        // Typed after the note already there, hence the leading space: the server ends up with
        // "Ask about cedar. And oak."
        writeNote(" And oak.");
        screen.tap("Mark As Visited");
        goBack(1);

        screen.tap(Cafe);
        screen.tap("Actions");
        screen.tap("Remove From Velto Planner");
        goBack(1);

        screen.tap("Calendar");
        screen.tap("Lighting After Dark");
        screen.tap("Remove from Velto Planner");
        goBack(1);
    }

    // Does not sign in again: the account and the changes still waiting to be sent must survive
    // the restart.
    void restart()
    {
        quit();
        launch();
        dismiss("Staging");
    }

    void openPage(const QString& title)
    {
        screen.tap("menuButton");
        screen.reach("sideMenu");
        screen.settle();
        // The title may also stand on the page beneath the menu, so the last match is the one
        // tapped.
        screen.tap(screen.findAll(title).last());
        waitForQuiet();
    }

    void search(const QString& page, const QString& text)
    {
        openPage(page);
        screen.tap("searchField");
        screen.type(text);
    }

    void writeNote(const QString& text)
    {
        screen.tap("Edit Notes");
        screen.type(text);
        screen.tap("Save");
    }

    void goBack(int cards)
    {
        for (int card = 0; card < cards; ++card) {
            screen.tap("Back");
            screen.settle();
        }
    }

    void dismiss(const QString& title)
    {
        // Dialogs may open late, so this waits for one. Stopping here on failure also keeps
        // first() from being called on an empty list.
        ASSERT_TRUE(screen.waitFor([this] { return !fakes.dialogs.open.isEmpty(); })) << title;
        EXPECT_EQ(fakes.dialogs.open.first().title, title);
        fakes.dialogs.press("Dismiss");
        screen.settle();
    }

    // The query must name its result column "found", as that is the column read here.
    QStringList onServer(const QString& query) { return column(server.state().query(query), "found"); }
};

} // namespace

TEST_F(VisitorsDay, WhatIsPlannedOnAndOffTheNetworkReachesTheServer)
{
    arriveAndSignIn();
    saveAnExhibitorWithANoteAndWalkThere();
    saveASessionAndRateIt();
    planAnEvent();
    waitForQuiet();
    EXPECT_TRUE(plannersAgree(*this));

    fakes.reachability.reachable = false;
    changeThePlanner();
    restart();
    openPage("Velto Planner");
    EXPECT_TRUE(screen.shows(Alder));
    EXPECT_TRUE(screen.lacks(Cafe));
    // The guide shows its own changes while the server still has the old planner, which proves
    // they were made offline.
    EXPECT_FALSE(plannersAgree(*this));

    // Named so that it lives to the end of the test, with the clock an hour ahead throughout the
    // sync.
    const FakeClock later(Clock::now().addSecs(60 * 60));
    fakes.reachability.reachable = true;
    emit fakes.stage.deactivated();
    emit fakes.stage.activated();
    waitForQuiet();

    EXPECT_TRUE(plannersAgree(*this));
    // An empty queue shows that no offline call is left over, which equal planners alone would
    // not.
    EXPECT_THAT(callTexts("SELECT FunctionCall FROM RemotingQueue"), IsEmpty());
    // The rows read number, visited and note, so "1004 1 " ends in a space because its note is
    // empty. The removed café must have no row.
    EXPECT_THAT(onServer("SELECT printf('%s %d %s', ExhID, HasVisited, Notes) AS found FROM MyExhibitors "
                         "ORDER BY ExhID"),
                ElementsAre("1001 1 Ask about cedar. And oak.", "1004 1 ", "1010 0 "));
    EXPECT_THAT(onServer("SELECT ScheduleID AS found FROM MySessions"), ElementsAre("501"));
    EXPECT_THAT(onServer("SELECT Subject || ' ' || StartTime AS found FROM UserEvents"),
                ElementsAre("Team dinner 2016-10-20 19:00:00", "Tea 2016-10-21 15:05:00"));
    EXPECT_THAT(onServer("SELECT Answer AS found FROM SurveyResponses"), ElementsAre("5", "More shade"));
}
