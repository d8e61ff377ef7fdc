/*
 * Tests the two ways to a session: text typed on the landing page, and lists by date, speaker,
 * track or type. SessionSearch works through the search field, while SessionLists opens a list by
 * its route and reads the rows from the card. Data that a test depends on is cut down with arrange
 * before start; sql changes it while the app runs.
 */
#include "card/programme/ConfListSub.h"
#include "card/programme/ProgrammeTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

struct SessionSearch : ProgrammeTest
{
    // Leaves the focus in the field, so a later screen.type adds to the text instead of replacing
    // it.
    void search(const QString& text)
    {
        goTo("SessSearchLand");
        screen.tap("searchField");
        screen.type(text);
        waitForQuiet();
    }
};

struct SessionLists : ProgrammeTest
{
    void openList(SessionFilter filter, const QString& choice)
    {
        open(services().routes.sessionList(filter, "Sessions", choice));
    }

    // Reads the card's model, so rows scrolled out of sight count too. The cast gives null unless
    // a ConfListSub is on top, so call this only after openList.
    QStringList listed()
    {
        return column(qobject_cast<ConfListSub*>(topCard())->sessions()->rows(), "ScheduleID");
    }
};

using SessionSearchTour = SessionSearch;

} // namespace

TEST_F(SessionSearch, OneCharacterBeginsATitleAndMoreStandAnywhereInIt)
{
    arrange("DELETE FROM Sessions WHERE ScheduleID NOT BETWEEN 501 AND 503");
    start();
    // A single letter must begin the title, in either case: "Opening Keynote" matches, "Quiet
    // Hour" with its inner o does not. The next letter makes "ou", which may stand anywhere and so
    // finds "Hour".
    search("o");
    EXPECT_TRUE(screen.shows(Keynote));
    EXPECT_TRUE(screen.shows("Wednesday, Oct 19 from 8:30 AM - 9:30 AM"));
    EXPECT_TRUE(screen.lacks("Quiet Hour"));

    screen.type("u");
    EXPECT_TRUE(screen.shows("Quiet Hour"));
    screen.type("x");
    EXPECT_TRUE(screen.shows("No Results"));
    EXPECT_TRUE(screen.lacks("plannerStar"));
    EXPECT_THAT(fakes.analytics.events, IsSupersetOf({"Conference Search: o", "Conference Search: oux"}));

    // Deletes all of "oux". An empty text shows neither sessions nor "No Results", yet the search
    // stays active until Cancel.
    for (int count = 0; count < 3; ++count)
        screen.key(Qt::Key_Backspace);
    waitForQuiet();
    EXPECT_TRUE(screen.lacks("No Results"));
    EXPECT_TRUE(screen.lacks(Keynote));
    EXPECT_TRUE(topCard()->isSearching());
    screen.tap("Cancel");
    EXPECT_FALSE(topCard()->isSearching());
}

TEST_F(SessionSearch, TheSearchOutlastsAVisitToASessionAndASignIn)
{
    start();
    search("Quiet Hour");
    screen.tap("Friday, Oct 21 from 8:00 AM - 9:00 AM");
    ASSERT_TRUE(screen.shows("DATE"));
    back();
    EXPECT_THAT(texts("SELECT SearchType || ': ' || SearchText FROM RecentSearches"),
                ElementsAre("Sessions: Quiet Hour"));

    screen.tap("plannerStar");
    signIn();
    EXPECT_TRUE(topCard()->isSearching());
    // Unlike on the session page, the tap that led to the sign-in is not carried out afterwards,
    // so the star needs a second one.
    EXPECT_FALSE(screen.isChecked("plannerStar"));
    screen.tap("plannerStar");
    EXPECT_THAT(savedSessions(), ElementsAre("502", "503"));
}

TEST_F(SessionSearch, EachWayToBrowseOpensItsPickerAndAnUnknownOneNothing)
{
    start();
    goTo("SessSearchLand");
    for (const QString kind : {"Date", "Speaker", "Track", "Type"}) {
        screen.tap("Search by " + kind);
        EXPECT_TRUE(screen.shows("Select a " + kind));
        // Lets the picker's page finish loading first, since "No Results" must not appear before a
        // choice is made.
        waitForQuiet();
        EXPECT_TRUE(screen.lacks("No Results"));
        EXPECT_THAT(fakes.analytics.events,
                    Contains(QString("Conference %1 Search: Search by %1").arg(kind)));
        back();
    }

    // Once synchronised, the entry leads to a page ID that the app does not know, and tapping it
    // must leave the landing page on top.
    sql("UPDATE MobilePages SET MobilePageID = 'Other' WHERE MobilePageID = 'SessTypeSearch'");
    synchronise();
    screen.tap("Search by Type");
    EXPECT_EQ(topCard()->myPageID, "SessSearchLand");
}

TEST_F(SessionLists, APreselectionListsTheSessionsOfTheLastChoiceWithExactlyThatLabel)
{
    // Two tracks now share a label. Choosing "Twin" must take the later one, which holds 504.
    arrange("DELETE FROM Sessions WHERE ScheduleID NOT BETWEEN 501 AND 504;"
            "UPDATE Tracks SET TrackTitle = 'Twin' WHERE TrackID IN (1, 5)");
    start();
    // A choice must equal the label as displayed. The stored form of a date, or "workshop" in
    // small letters, selects nothing and leaves the picker's prompt.
    const struct
    {
        SessionFilter filter;
        QString choice;
        QStringList sessions;
        QString shown;
    } cases[]{
        {SessionFilter::Date, "Thursday, Oct 20", {"504", "503"}, "6:30 PM - 8:00 PM"},
        {SessionFilter::Date, "2016-10-20 00:00:00", {}, "Select a Date"},
        {SessionFilter::Speaker, "Marisol Everbright", {"501", "504"}, Keynote},
        {SessionFilter::Type, "Workshop", {"503"}, "Thursday, Oct 20 from 6:30 PM - 8:00 PM"},
        {SessionFilter::Type, "workshop", {}, "Select a Type"},
        {SessionFilter::Track, "Twin", {"504"}, "Twin"},
    };
    for (const auto& [filter, choice, sessions, shown] : cases) {
        openList(filter, choice);
        EXPECT_EQ(listed(), sessions) << choice;
        EXPECT_TRUE(screen.shows(shown));
        back();
    }
}

TEST_F(SessionLists, AChoiceWithoutSessionsSaysSoUntilAnotherIsPicked)
{
    start();
    openList(SessionFilter::Date, "");
    // Deleted after the list has opened, so the picker still offers a date that has no sessions
    // left.
    sql("DELETE FROM Sessions WHERE SessionDate LIKE '2016-10-19%'");
    screen.tap("picker");
    screen.tap("Wednesday, Oct 19");
    EXPECT_TRUE(screen.shows("No Results"));

    screen.tap("picker");
    screen.tap("Friday, Oct 21");
    screen.tap("Quiet Hour");
    EXPECT_TRUE(screen.shows("DATE"));
}

TEST_F(SessionLists, OnReturnTheListStandsWhereItWasAndShowsWhatWasSaved)
{
    start(Visitor::SignedIn);
    openList(SessionFilter::Date, "Thursday, Oct 20");
    QQuickItem* list = screen.reach("sessions");
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    screen.tap("Lighting After Dark");
    const qreal position = list->property("contentY").toReal();
    // Proves that the list is long enough to scroll; at 0, a list that jumped back to its top
    // would go unnoticed.
    ASSERT_GT(position, 0);

    screen.tap("Remove from Velto Planner");
    back();
    waitForQuiet();

    EXPECT_EQ(list->property("contentY").toReal(), position);
    // The visitor's one saved session was removed on the detail page, so no star may still be
    // checked.
    for (const QQuickItem* star : screen.findAll("plannerStar"))
        EXPECT_FALSE(star->property("checked").toBool());
}

TEST_F(SessionSearchTour, BrowsingAndSearching)
{
    start(Visitor::SignedIn);
    goTo("SessSearchLand");
    saveShot("programme-landing");

    screen.tap("Search by Speaker");
    screen.tap("picker");
    saveShot("programme-speakers");
    // The first step back closes the open picker, the second leaves the list. After a choice, as
    // with the date below, one is enough.
    back();
    back();

    screen.tap("Search by Date");
    screen.tap("picker");
    screen.tap("Thursday, Oct 20");
    saveShot("programme-by-date");
    back();

    search("ight");
    saveShot("programme-search");
    screen.type("zz");
    saveShot("programme-no-results");
}
