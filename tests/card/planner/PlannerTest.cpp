/*
 * Covers the planner card: its two tabs of saved exhibitors and calendar entries, its sort and day
 * pickers, and what it shows to guests and during a synchronisation. Cases call visit first, and
 * then compare lists read from the screen in their order from top to bottom. Several change the
 * tables with sql while a card is already drawn, to see when the planner reads them again. The
 * first case sorts plain rows and needs no guide.
 */
#include "card/planner/ApptDetailSub.h"
#include "card/planner/PlannerRows.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "support/TestGuide.h"
#include "sync/SyncProcess.h"

using testing::ElementsAre;

namespace {

const QString Cafe = "Café Lumière Lanterns";
const QString Harrow = "O'Harrow's Stone & Slate";
const QString Etincelle = "Étincelle Outdoor Kitchens";
const QString Meeting = "Appointment with " + Etincelle;
const QString Session = "Lighting After Dark";
const QString Dinner = "Team dinner";
const QString Thursday = "Thursday, October 20, 2016";
const QString SyncingNotice = "The app is syncing currently. Please try again once the sync is complete.";

struct Planner : GuideTest
{
    void visit(Visitor visitor = Visitor::SignedIn)
    {
        start(visitor);
        goTo("VeltoLand");
    }

    void pick(const QString& picker, const QString& choice)
    {
        screen.tap(picker);
        screen.tap(choice);
        waitForQuiet();
    }

    /// Those of \a names that are on the screen, from the top down.
    QStringList listed(const QStringList& names)
    {
        waitForQuiet();
        QStringList texts = screen.texts();
        // Whole texts are compared, so "Appointment with Étincelle Outdoor Kitchens" doesn't count
        // as the exhibitor it names.
        texts.removeIf([&names](const QString& text) { return !names.contains(text); });
        return texts;
    }

    QStringList exhibitors() { return listed({Cafe, Harrow, Etincelle}); }

    void showDuringSynchronisation()
    {
        // Has to be set before the start. The stalled call keeps the synchronisation running until
        // server.release().
        server.setFault(DemoServer::Fault::Stall, "SQLiteDeviceDataPush");
        Utility::resetLocalLastSync();
        Utility::getSyncProcess()->startSync({});
        // Draws the card again, now that a synchronisation is under way.
        topCard()->showContent();
    }
};

using PlannerTour = Planner;

} // namespace

TEST(PlannerRows, ExhibitorsAreSortedByCharacterCodeWithTheBoothlessLast)
{
    const auto row = [](const char* name, const char* booth) {
        return Row{{"exhname", name}, {"boothdisplay", booth}};
    };
    const Rows saved{row("alpha", "200"), row("Bare", ""), row("Zeta", "A12"), row("5 Oaks", "1000")};
    // Digits come before capitals and capitals before small letters, so "alpha" is last. Booths
    // are compared as text too, which puts "1000" before "200"; the empty one goes last, although
    // it would come first as plain text.
    EXPECT_THAT(column(exhibitorRows(saved, ExhibitorSort::Name), "exhname"),
                ElementsAre("5 Oaks", "Bare", "Zeta", "alpha"));
    EXPECT_THAT(column(exhibitorRows(saved, ExhibitorSort::Booth), "boothdisplay"),
                ElementsAre("1000", "200", "A12", ""));
}

TEST_F(Planner, AGuestSignsInOnceNoSynchronisationRuns)
{
    visit(Visitor::Guest);
    showDuringSynchronisation();
    EXPECT_TRUE(screen.shows(SyncingNotice));
    EXPECT_TRUE(screen.lacks("Log In / Sign Up"));
    EXPECT_TRUE(screen.lacks("settingsButton"));
    // A visit is logged only once the planner itself is shown, which needs a signed-in visitor.
    EXPECT_THAT(fakes.analytics.events.filter("View Velto Planner"), ElementsAre());

    server.release();
    screen.tap("Log In / Sign Up");
    signIn();
    EXPECT_THAT(exhibitors(), ElementsAre(Cafe, Harrow, Etincelle));
    EXPECT_THAT(fakes.analytics.events, testing::Contains("View Velto Planner: 4711"));

    screen.tap("settingsButton");
    EXPECT_TRUE(screen.shows("Robin Marlowe"));
    EXPECT_TRUE(screen.shows(DemoAccount::Email));
}

TEST_F(Planner, ASavedExhibitorsBoothStandsAtTheRightOfItsName)
{
    visit();
    const QRectF booth = sceneRect(screen.reach("B1008"));
    const QList<QQuickItem*> parts = screen.reach(Cafe)->childItems();
    // The row is an item with several children. The name is the child whose shown text matches,
    // and the booth is measured against that child, not against the whole row.
    const auto name = std::ranges::find(parts, Cafe, shownText);
    ASSERT_NE(name, parts.end());
    EXPECT_GT(booth.left(), sceneRect(*name).right());
    EXPECT_NEAR(booth.center().y(), sceneRect(*name).center().y(), 1);
    // The booth ends 24 scaled units from the right edge of the window, give or take one.
    EXPECT_NEAR(booth.right(), screen.window().width() - 24 * services().state.scale, 1);
}

TEST_F(Planner, AButtonHeldWhileTheDeckTurnsAwayIsNotPressed)
{
    visit();
    const QPointF picker = sceneRect(screen.reach("plannerSort")).center();
    screen.press({picker});
    // The page changes while the finger is still down. The release falls where the picker was, and
    // must not open its choices.
    back();
    screen.release({picker});
    screen.settle();
    EXPECT_EQ(topCard()->myPageID, "Home");
    EXPECT_FALSE(screen.find("pickerChoices"));
}

TEST_F(Planner, TheSortAndTheDayOutlastAVisitToAnotherPage)
{
    visit();
    pick("plannerSort", "Sort: Booth Number");
    const QStringList byBooth = exhibitors();
    EXPECT_THAT(byBooth, ElementsAre(Harrow, Cafe, Etincelle));

    screen.tap("Calendar");
    EXPECT_TRUE(screen.shows("Wednesday, Oct 19 from 2:00 PM - 2:30 PM"));
    pick("plannerDay", Thursday);
    // The appointment is on Wednesday, so Thursday leaves only the dinner.
    EXPECT_THAT(listed({Meeting, Dinner}), ElementsAre(Dinner));

    goTo("Home");
    goTo("VeltoLand");
    EXPECT_EQ(exhibitors(), byBooth);
    // The sort and the day are kept but the tab is not: the planner comes back on its exhibitors.
    screen.tap("Calendar");
    EXPECT_THAT(listed({Thursday, Meeting, Dinner}), ElementsAre(Thursday, Dinner));
}

TEST_F(Planner, APickerOutOfSightGivesUpTheKeyboard)
{
    visit();
    // Opening the picker and closing it again leaves the keyboard on it. Once hide has put it out
    // of sight, Space must not open it.
    const auto focusTheSortThenPressSpace = [this](const std::function<void()>& hide) {
        screen.tap("plannerSort");
        ASSERT_TRUE(screen.shows("pickerChoices"));
        back();
        ASSERT_TRUE(screen.lacks("pickerChoices"));
        hide();
        screen.key(Qt::Key_Space);
        screen.settle();
        EXPECT_FALSE(screen.find("pickerChoices"));
    };
    // Behind the other tab, and on another page of the deck.
    focusTheSortThenPressSpace([this] { screen.tap("Calendar"); });
    screen.tap("Add Personal Event");
    EXPECT_TRUE(screen.shows("Event Title"));
    back();

    screen.tap("Exhibitors");
    focusTheSortThenPressSpace([this] { goTo("Home"); });
}

TEST_F(Planner, ASynchronisationStartsThePlannerOver)
{
    visit();
    screen.tap("Calendar");
    ASSERT_TRUE(screen.shows(Dinner));
    // Changed after the calendar was drawn, so the new name can only appear if the rows are read
    // again.
    sql("UPDATE UserEvents SET Subject = 'Team supper'");
    synchronise();
    EXPECT_THAT(exhibitors(), ElementsAre(Cafe, Harrow, Etincelle));
    screen.tap("Calendar");
    EXPECT_TRUE(screen.shows("Team supper"));
}

TEST_F(Planner, WhatIsRemovedOnItsOwnCardHasLeftThePlannerOnReturn)
{
    visit();
    screen.tap(Cafe);
    screen.tap("Actions");
    screen.tap("Remove From Velto Planner");
    // The planner lies beneath the exhibitor's card, so it has to refresh when it comes back on
    // top.
    back();
    EXPECT_THAT(exhibitors(), ElementsAre(Harrow, Etincelle));

    screen.tap("Calendar");
    screen.tap(Session);
    screen.tap("Remove from Velto Planner");
    back();
    EXPECT_THAT(listed({Session, Dinner}), ElementsAre(Dinner));
}

TEST_F(Planner, OnlyTheCalendarOpensAnExhibitorWithTheAppointmentsTimes)
{
    const QString times = "You have an appointment on Wednesday, Oct 19 from 2:00 PM - 2:30 PM";
    visit();
    screen.tap("Calendar");
    screen.tap(Meeting);
    EXPECT_TRUE(screen.shows(times));
    back();
    // The sort picker shows that the way back leads to the Exhibitors tab, not to the calendar
    // that was left.
    EXPECT_TRUE(screen.shows("Sort: A-Z"));

    // The same exhibitor reached from the appointment's own card: there the times are already
    // known, and must not be repeated.
    open(std::make_unique<ApptDetailSub>("Appointment", "1", services()));
    screen.tap("View Exhibitor");
    EXPECT_TRUE(screen.shows("CONTACT US"));
    EXPECT_TRUE(screen.lacks(times));
    back();
    EXPECT_TRUE(screen.shows("View Exhibitor"));
}

TEST_F(Planner, AnAppointmentThatHasGoneIsExplained)
{
    visit();
    screen.tap("Calendar");
    ASSERT_TRUE(screen.shows(Meeting));
    // The calendar still lists the appointment, so the tap below is on a row whose data has gone.
    sql("DELETE FROM UserMeetings");
    screen.tap(Meeting);
    EXPECT_TRUE(screen.lacks(Meeting));
    // value(0) gives an empty dialog when none is open, so a missing one fails the comparison and
    // doesn't stop the run.
    EXPECT_EQ(fakes.dialogs.open.value(0).message, "This appointment is no longer available.");
    EXPECT_EQ(topCard()->myPageID, "VeltoLand");

    open(std::make_unique<ApptDetailSub>("Appointment", "1", services()));
    EXPECT_TRUE(screen.shows("This appointment is no longer available."));
    EXPECT_TRUE(screen.lacks("View Exhibitor"));
}

TEST_F(PlannerTour, SignedOut)
{
    visit(Visitor::Guest);
    saveShot("planner-signed-out");
    showDuringSynchronisation();
    // The synchronisation is still stalled here, so the notice stays up for the picture.
    ASSERT_TRUE(screen.shows(SyncingNotice));
    screen.saveShot("planner-syncing");
}

TEST_F(PlannerTour, SignedIn)
{
    visit();
    saveShot("planner-exhibitors");
    screen.tap("Calendar");
    saveShot("planner-calendar");
    screen.tap("settingsButton");
    ASSERT_TRUE(screen.shows("DETAILS"));
    saveShot("planner-account");
    back();
    open(std::make_unique<ApptDetailSub>("Appointment", "1", services()));
    ASSERT_TRUE(screen.shows("Wednesday, Oct 19 from 2:00 PM - 2:30 PM"));
    saveShot("planner-appointment");
}

TEST_F(PlannerTour, Empty)
{
    visit();
    for (const QString table : {"MyExhibitors", "MySessions", "UserMeetings", "UserEvents"})
        sql("DELETE FROM " + table);
    // The planner on show was drawn before the tables were emptied; a synchronisation makes it
    // start over and find them empty.
    synchronise();
    ASSERT_TRUE(screen.shows("No Exhibitors"));
    saveShot("planner-no-exhibitors");
    screen.tap("Calendar");
    ASSERT_TRUE(screen.shows("No Events"));
    saveShot("planner-no-events");
}
