/*
 * Drives the session and speaker pages through the screen, against a demo server, and checks what
 * is shown, what the local tables hold and which calls reached the server. A test that needs other
 * data changes it with arrange before start, and opens a session after that, since openSession
 * looks up the title in the database. The two aliases give one fixture two suite names, so the
 * tour, which saves pictures, can be run apart from the checks. The test of surveyAddress calls a
 * plain function and needs no running app.
 */
#include "card/programme/ConfDetailSub.h"
#include "card/programme/ProgrammeTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = DemoServer::Fault;

namespace {

using SessionDetail = ProgrammeTest;
using SessionDetailTour = ProgrammeTest;

} // namespace

TEST_F(SessionDetail, ASessionShowsWhatItHasAndNothingElse)
{
    start();
    // Singular and plural headings are separate entries, so 503 must show "SPONSOR" and lack
    // "SPONSORS". The second location is in no session's list and must be absent from all three.
    const QStringList optional{"Add to Velto Planner",
                               "View Location: Garden Stage",
                               "SPONSORS",
                               "SPONSOR",
                               "FEE",
                               "LOCATION",
                               "SPEAKERS",
                               "SPEAKER",
                               "TYPE",
                               "DESCRIPTION",
                               "HANDOUTS",
                               "SESSION SURVEY",
                               "View Location: Outdoor Demonstration Yard"};
    const std::pair<QString, QStringList> cases[]{
        {"501",
         {"Add to Velto Planner", "View Location: Garden Stage", "SPONSORS", "FEE", "LOCATION", "SPEAKERS",
          "TYPE", "DESCRIPTION", "HANDOUTS", "SESSION SURVEY"}},
        {"502", {}},
        {"503",
         {"Add to Velto Planner", "SPONSOR", "LOCATION", "SPEAKER", "TYPE", "DESCRIPTION", "SESSION SURVEY"}},
    };
    for (const auto& [scheduleID, blocks] : cases) {
        openSession(scheduleID);
        // Tests both directions: a block must be found exactly when the session lists it. The
        // empty list of 502 therefore demands that none of the thirteen is there.
        for (const QString& block : optional)
            EXPECT_EQ(screen.find(block) != nullptr, blocks.contains(block)) << scheduleID << ": " << block;
        back();
    }
    EXPECT_THAT(fakes.analytics.events, Contains("Session Selected: Quiet Hour - 502"));
    // One log call for each session opened. A page that logged again on return would raise the
    // count.
    EXPECT_EQ(server.calls("InstalledAppInsertLogItem").size(), 3);
}

TEST_F(SessionDetail, LogosComeFirstAndOneThatFailsTakesThemAllAway)
{
    // With this ID the sponsor keeps its name but has no logo, so 501 shows two sponsors and one
    // logo.
    arrange(
        "UPDATE SessionSponsors SET SponsorID = -1 WHERE SponsorName = 'Tandem Timber' AND ScheduleID = 501");
    start();
    openSession("501");
    EXPECT_EQ(screen.findAll("sponsorLogo").size(), 1);
    // Scene y grows downwards, so the smaller value is the sponsor that stands higher.
    EXPECT_LT(sceneRect(screen.reach("Alder & Ash Garden Rooms")).y(),
              sceneRect(screen.reach("Tandem Timber")).y());
    back();

    openSession("504");
    // Here one logo fails to load. The names must stay even though no logo is left.
    EXPECT_TRUE(screen.lacks("sponsorLogo"));
    EXPECT_TRUE(screen.shows("5 Oaks Fire Bowls"));
    EXPECT_TRUE(screen.shows("Lost & Found Salvage"));
}

TEST_F(SessionDetail, AStalledNetworkLeavesNeitherTheSessionNorItsSpeakerBlank)
{
    start();
    // Set after start, so that only what is loaded from here on stalls. A page that waited for its
    // pictures would already fail inside openSession, which waits for the Shown phase.
    server.setFault(Fault::Stall, DemoServer::Pictures);
    openSession("501");
    EXPECT_TRUE(screen.lacks("sponsorLogo"));
    screen.tap("Marisol Everbright");
    EXPECT_TRUE(screen.shows("Everbright & Daughters"));
    EXPECT_TRUE(screen.lacks("speakerPhoto"));
}

TEST_F(SessionDetail, BothPlannerControlsStayInStepAndWorkOffline)
{
    start(Visitor::SignedIn);
    // From here on both planner changes must take effect locally and wait in RemotingQueue.
    fakes.reachability.reachable = false;
    openSession("503");
    EXPECT_TRUE(screen.isChecked("Remove from Velto Planner"));

    // Each control is tapped once and the result read from the other one. The button's label also
    // changes with the state: "Remove" when saved, "Add" when not.
    screen.tap("sessionStar");
    EXPECT_FALSE(screen.isChecked("Add to Velto Planner"));
    EXPECT_THAT(savedSessions(), IsEmpty());
    screen.tap("Add to Velto Planner");
    EXPECT_TRUE(screen.isChecked("sessionStar"));
    EXPECT_THAT(savedSessions(), ElementsAre("503"));
    // Removing and adding again do not cancel out: both calls stay queued, in the order of the
    // taps.
    EXPECT_THAT(callTexts("SELECT FunctionCall FROM RemotingQueue ORDER BY rowid"),
                ElementsAre("RemoveScheduleFromVelto", "AddScheduleToVelto"));
}

TEST_F(SessionDetail, AGuestIsAskedToSignInAndOnlyThenIsTheSessionSaved)
{
    start();
    openSession("501");
    screen.tap("Add to Velto Planner");
    EXPECT_EQ(topCard()->myPageTitle(), "Log In / Sign Up");
    screen.tap("Skip for now");
    // Skipping the sign-in drops the pending save.
    EXPECT_FALSE(screen.isChecked("sessionStar"));
    EXPECT_THAT(savedSessions(), IsEmpty());

    screen.tap("sessionStar");
    // The star's sign-in page has no spaces round the slash in its title, unlike the button's
    // above, so the two texts cannot be swapped.
    EXPECT_EQ(topCard()->myPageTitle(), "Log In/Sign Up");
    signIn();
    EXPECT_TRUE(screen.isChecked("Remove from Velto Planner"));
    // 501 is the tap that waited for the sign-in, saved without a second one. 503 is in this
    // visitor's planner from the start.
    EXPECT_THAT(savedSessions(), ElementsAre("501", "503"));
}

TEST_F(SessionDetail, TheWheelTakesThePageToItsEndAndNoFurtherAndASpeakerLeavesItThere)
{
    start();
    openSession("501");
    const QQuickItem* survey = screen.find("Click here to take survey");
    // Climbs from the link to the Flickable that scrolls it. Both items are used again after the
    // visit to the speaker, so the page must stay alive beneath it.
    QQuickItem* page = survey->parentItem();
    while (!page->inherits("QQuickFlickable"))
        page = page->parentItem();
    // The furthest scroll position is the content's height less the visible height: 1500 in a view
    // of 600 gives 900, and the page then starts at 880. Content shorter than the view gives 0.
    const qreal end = std::max(0.0, page->property("contentHeight").toReal() - page->height());
    page->setProperty("contentY", std::max(0.0, end - 20));
    // More turns than the page needs, some of them together, as a spun wheel gives them.
    const QPointF middle = sceneRect(page).center();
    for (int turn = 0; turn < 12; ++turn) {
        screen.wheel(middle, -1);
        // Time moves on only after turns 0, 4 and 8, so turns 1 to 4 arrive without a pause
        // between them.
        screen.advance(turn % 4 == 0 ? 30 : 0);
    }
    screen.settle();
    EXPECT_FALSE(page->property("moving").toBool());
    EXPECT_NEAR(page->property("contentY").toReal(), end, 0.5);

    const qreal surveyY = sceneRect(survey).y();
    // Aims at the part of the name that is in view, as the page's edge may cut it off.
    screen.tapAt(visibleRect(screen.find("Pat Plainfield")).center());
    waitForQuiet();
    ASSERT_EQ(topCard()->myPageTitle(), "Pat Plainfield");
    back();
    EXPECT_EQ(sceneRect(survey).y(), surveyY);
}

TEST_F(SessionDetail, ASpeakerShowsAPhotoByNameOrAddressAndABiographyIfThereIsOne)
{
    start();
    openSession("501");
    const std::pair<QString, bool> speakers[]{
        {"Marisol Everbright", true}, {"Théo D'Arcangel", true}, {"Pat Plainfield", false}};
    for (const auto& [name, hasMore] : speakers) {
        screen.tap(name);
        // Without this wait, lacks could pass merely because the photo is still on its way.
        waitForQuiet();
        EXPECT_EQ(topCard()->myPageTitle(), name);
        EXPECT_TRUE(hasMore ? screen.shows("speakerPhoto") : screen.lacks("speakerPhoto"));
        EXPECT_EQ(screen.find("BIO") != nullptr, hasMore) << name;
        back();
    }
}

TEST_F(SessionDetail, WhatNoLongerExistsIsSaidPlainly)
{
    start(Visitor::SignedIn);
    openSession("501");
    // Deleted while the session page is open, so the name can still be tapped although its row is
    // gone.
    sql("DELETE FROM Speakers WHERE SpeakerID = 3");
    screen.tap("Pat Plainfield");
    EXPECT_TRUE(screen.shows("This speaker is no longer available."));

    // No session has this ID, so the title in the route is all there is to show. Its tags must
    // vanish and "&amp;amp;" must read "&".
    open(services().routes.sessionDetail("<b>Q&amp;A</b>", "99999"));
    EXPECT_TRUE(screen.shows("Q&A"));
    EXPECT_TRUE(screen.shows("This session is no longer available."));
    EXPECT_TRUE(screen.lacks("sessionStar"));
}

TEST_F(SessionDetail, HandoutsAndOutsideSurveysOpenInTheWebView)
{
    // Gives 501 the outside survey of 503. With its own link, 501 opens the app's survey form
    // instead.
    arrange("UPDATE Sessions SET SurveyLink = (SELECT SurveyLink FROM Sessions WHERE ScheduleID = 503) "
            "WHERE ScheduleID = 501");
    start();
    openSession("501");
    const struct
    {
        QString link;
        QString title;
        QString path;
        QString page;
    } cases[]{
        {"Session Notes", "Session Notes", "/handouts/notes.html", "Session Notes"},
        {"Site Visit Checklist (PDF)", "Site Visit Checklist (PDF)", "/viewer", "Site Visit Checklist"},
        {"Click here to take survey", "Session Survey", "/pages/survey.html", "Tell Us What You Thought"}};
    for (const auto& [link, title, path, page] : cases) {
        screen.tap(link);
        // The binding is captured through an initialiser, which also suits compilers that reject
        // implicit capture of structured bindings.
        EXPECT_TRUE(screen.waitFor([&, &path = path] { return server.requestedPaths().contains(path); }))
            << path;
        EXPECT_EQ(topCard()->myPageTitle(), title);
        // Looks the item up afresh on each try, since it may not exist yet. The title compared is
        // the loaded document's, which can differ from the card's.
        EXPECT_TRUE(screen.waitFor([&, &page = page] {
            const QQuickItem* shown = screen.find("webPage");
            return shown && shown->isVisible() && shown->property("title") == page;
        })) << page;
        back();
    }
}

TEST_F(SessionDetail, TheLocationIsPointedAtOnItsHallsPlan)
{
    start();
    openSession("501");
    screen.tap("View Location: Garden Stage");
    EXPECT_TRUE(screen.shows("Get Directions"));
    EXPECT_EQ(topCard()->myPageTitle(), "Garden Hall (B)");
    EXPECT_TRUE(screen.shows("Garden Stage"));

    back();
    EXPECT_EQ(topCard()->myPageTitle(), Keynote);
}

TEST(SurveyAddress, TheSessionIsAddedToAnyQueryThatTheLinkHas)
{
    // The first parameter follows "?" or, if the link already has a query, "&". An empty
    // registration ID still leaves "regid=" in place.
    EXPECT_EQ(surveyAddress("https://example.org/s", "503", ""),
              "https://example.org/s?sessionID=503&regid=");
    EXPECT_EQ(surveyAddress("https://example.org/s?id=7", "503", "4711"),
              "https://example.org/s?id=7&sessionID=503&regid=4711");
}

TEST_F(SessionDetailTour, SessionsAndSpeakers)
{
    start(Visitor::SignedIn);
    openSession("501");
    saveShot("programme-session");
    screen.reach("Click here to take survey");
    saveShot("programme-session-end");
    screen.tap("Marisol Everbright");
    // Stops the tour if the photo is missing, so no speaker picture is saved without it.
    ASSERT_TRUE(screen.shows("speakerPhoto"));
    saveShot("programme-speaker");

    openSession("504");
    // The visitor is signed in, so the tap saves at once and no sign-in page covers the session.
    screen.tap("sessionStar");
    saveShot("programme-session-saved");
    open(services().routes.sessionDetail("Cancelled Talk", "99999"));
    saveShot("programme-session-missing");
}
