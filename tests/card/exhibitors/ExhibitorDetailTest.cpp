/*
 * Drives the Details side of an exhibitor's card: appointment, booth buttons, logo, contact links,
 * folding panels and the strip of numbered features. Tests open a card by ExhID from the demo data
 * and check what the screen shows, what the fake dialogs, device, analytics and video player
 * recorded, and which files the server was asked for. Stalled pictures stand for slow ones; a test
 * sets such a fault before it opens the card, because loading begins with the opening.
 */
#include "card/exhibitors/DetailTest.h"

using testing::Contains;
using testing::ElementsAre;
using Fault = DemoServer::Fault;

namespace {

const QString Features = "/zel_shared/tolv16/showfeatures/1001/";

using ExhibitorDetail = DetailTest;
using ExhibitorDetailTour = ExhibitorDetail;

} // namespace

TEST_F(ExhibitorDetail, ShowsTheAppointmentAndTheBoothsAndRecordsTheVisit)
{
    start();
    // With the server refusing, the appointment line and the booths have to come from what the
    // device holds, and the visit is read from the local log.
    server.setFault(Fault::Refuse);
    openExhibitor("1001", Appointment{"2016-10-04 10:00:00", "2016-10-04 10:30:00"});

    // Start and end lie on one day, so the date is given once: 10:00:00 to 10:30:00 on 2016-10-04
    // becomes one weekday and date with a 12-hour range.
    EXPECT_TRUE(screen.shows("You have an appointment on Tuesday, Oct 4 from 10:00 AM - 10:30 AM"));
    EXPECT_TRUE(screen.shows("View: B1001 (Garden Innovations)"));
    EXPECT_TRUE(screen.shows("View: Garden Stage"));
    EXPECT_THAT(fakes.analytics.events, Contains("ExhSelected: Alder & Ash Garden Rooms - 1001"));
    EXPECT_THAT(texts("SELECT ActionValue FROM ActivityLog WHERE UserAction = 'Exh Showroom'"),
                ElementsAre("1001"));
}

TEST_F(ExhibitorDetail, ABoothButtonOpensThePlanOfThatBoothsHall)
{
    start();
    openExhibitor("1001");

    screen.tap("View: C3002");
    EXPECT_TRUE(screen.shows("Hearth Hall (C)"));
    waitForQuiet();
    back();

    // The card below must still work after the plan has been opened and closed.
    screen.tap("Actions");
    EXPECT_TRUE(screen.shows("Log In to Velto Planner"));
}

TEST_F(ExhibitorDetail, AnExhibitorThatIsGoneGetsAMessageAndNoActions)
{
    start(Visitor::SignedIn);
    // No exhibitor has this ID, as happens when a link or planner entry outlives the exhibitor.
    openExhibitor("9");

    EXPECT_TRUE(screen.shows("This exhibitor is no longer available."));
    EXPECT_FALSE(screen.find("Actions"));
    EXPECT_FALSE(screen.find("plannerStar"));
    back();
    EXPECT_TRUE(screen.lacks("missingNotice"));
}

TEST_F(ExhibitorDetail, TheTabsWaitForTheLogoAndTheNameStandsInForOneThatFails)
{
    start();
    server.setFault(Fault::Stall, "/logos/five-oaks@2x.png");
    openExhibitor("1006");
    ASSERT_TRUE(screen.shows("Actions"));
    EXPECT_FALSE(screen.find("Actions")->isEnabled());
    // While the logo may still come, neither it nor the name is shown; a name put up early would
    // have to be swapped for the logo a moment later.
    EXPECT_FALSE(screen.find("exhibitorName"));

    server.release();
    screen.tap("Actions");
    EXPECT_TRUE(screen.shows("logo"));
    back();

    // The logo of 1011 fails outright. The name takes its place, the contact section appears all
    // the same and the tabs are free.
    openExhibitor("1011");
    EXPECT_TRUE(screen.shows("exhibitorName"));
    EXPECT_TRUE(screen.shows("Connection Error"));
    EXPECT_TRUE(screen.shows("CONTACT US"));
    screen.tap("Actions");
    EXPECT_TRUE(screen.shows("Log In to Velto Planner"));
}

TEST_F(ExhibitorDetail, ALogoThatNeverComesFreesTheTabsInTheEnd)
{
    start();
    server.setFault(Fault::Stall, "/logos/");
    openExhibitor("1006");

    // The stall is not released in this test, so the tap can succeed only once the card gives up
    // on the logo by itself.
    screen.tap("Actions");
    EXPECT_TRUE(screen.shows("exhibitorName"));
}

TEST_F(ExhibitorDetail, ALinkOpensOnlyOnceTheVisitorHasAgreed)
{
    start();
    openExhibitor("1001");

    screen.tap("(541) 555-0142");
    // One dialog has to be open at this point; the lines below index into the list, hence the
    // assertion that ends the test.
    ASSERT_EQ(fakes.dialogs.open.size(), 1);
    EXPECT_EQ(fakes.dialogs.open[0].title, "About to Call");
    EXPECT_EQ(fakes.dialogs.open[0].message, "(541) 555-0142");
    fakes.dialogs.press("OK");
    screen.tap("Facebook");
    fakes.dialogs.press("Cancel");
    screen.tap("www.alder-ash.example");
    // Reading with value(0) turns a missing dialog into a failed comparison instead of an index
    // out of range.
    EXPECT_EQ(fakes.dialogs.open.value(0).title, "External Link");
    fakes.dialogs.press("OK");

    EXPECT_THAT(fakes.device.openedUrls,
                ElementsAre(QUrl("tel:(541) 555-0142"), QUrl("http://www.alder-ash.example")));
}

TEST_F(ExhibitorDetail, OnePanelIsOpenAtATimeAndALoneOneFromTheStart)
{
    start();
    openExhibitor("1001");
    // With several panels all start closed; exhibitor 1007 below has a single one, which starts
    // open and can still be folded.
    EXPECT_FALSE(screen.isChecked("ABOUT ALDER & ASH GARDEN ROOMS"));

    screen.tap("SHOW SPECIALS");
    screen.tap("TRADE NAMES");
    EXPECT_FALSE(screen.isChecked("SHOW SPECIALS"));
    // Choosing another feature must leave the open panel as it is, although the content above it
    // changes.
    screen.tap("3");
    EXPECT_TRUE(screen.shows("Hearth Corner"));
    EXPECT_TRUE(screen.isChecked("TRADE NAMES"));
    screen.tap("TRADE NAMES");
    EXPECT_FALSE(screen.isChecked("TRADE NAMES"));
    back();

    openExhibitor("1007");
    EXPECT_TRUE(screen.shows("Frost-proof tile."));
    screen.tap("ABOUT TANDEM TILE");
    EXPECT_TRUE(screen.lacks("Frost-proof tile."));
}

TEST_F(ExhibitorDetail, EachFeatureIsFetchedByTheNameOfItsTypeAndAVideoGoesToThePlayer)
{
    start();
    openExhibitor("1001");
    ASSERT_TRUE(screen.shows("The Solstice Pergola"));
    // The numbers are the buttons of the feature strip. The video, number 2, comes last so that it
    // is the current feature when the play button is tapped.
    const std::pair<QString, QString> picks[]{{"1", "The Solstice Pergola"},
                                              {"5", "Evening Package"},
                                              {"6", "The Porch Chair"},
                                              {"7", "Become a Dealer"},
                                              {"2", "A Tour of Our Show Garden"}};
    for (const auto& [number, title] : picks) {
        screen.tap(number);
        EXPECT_TRUE(screen.shows(title));
    }
    screen.tap("playVideoButton");

    // Requests are listed in the order they were made. Feature 1 is shown on opening and tapped
    // again, yet its picture is fetched once; the dealer text and the video fetch nothing under
    // this folder.
    EXPECT_THAT(server.requestedPaths().filter(Features),
                ElementsAre(Features + "solstice-pergola.jpg", Features + "lantern night@2x.jpg",
                            Features + "chair.jpg"));
    EXPECT_FALSE(screen.find("A short film."));
    EXPECT_THAT(fakes.video.played, ElementsAre(QUrl(server.url() + Features + "tour.mp4")));
}

TEST_F(ExhibitorDetail, ALatePictureDoesNotShowWithTheNextFeature)
{
    start();
    server.setFault(Fault::Stall, "solstice-pergola");
    openExhibitor("1001");
    ASSERT_TRUE(screen.shows("Loading Features..."));
    // The contact section is held back while the first feature loads, so that it does not jump
    // when the picture takes its room.
    EXPECT_FALSE(screen.find("CONTACT US"));

    screen.tap("7");
    // The picture of the first feature arrives now, after feature 7 was chosen, and has to be
    // dropped.
    server.release();
    waitForQuiet();

    EXPECT_TRUE(screen.shows("Become a Dealer"));
    EXPECT_TRUE(screen.shows("CONTACT US"));
    EXPECT_FALSE(screen.find("featurePicture"));
}

TEST_F(ExhibitorDetail, DetailsComeBackWhereTheyWereLeftWithThePanelsClosed)
{
    start();
    openExhibitor("1001");
    screen.tap("EXHIBITOR PRODUCTS");
    // Measured with the panel open and scrolled into view; this is the position that must return.
    const QRectF place = sceneRect(screen.reach("EXHIBITOR PRODUCTS"));

    screen.tap("Actions");
    screen.settle();
    screen.tap("Details");
    screen.settle();

    // The scroll position survives the change of tabs but the open panel does not, so the header
    // has to sit at the same place although its panel is now closed.
    EXPECT_EQ(sceneRect(screen.find("EXHIBITOR PRODUCTS")), place);
    EXPECT_FALSE(screen.isChecked("EXHIBITOR PRODUCTS"));
}

TEST_F(ExhibitorDetailTour, Details)
{
    start(Visitor::SignedIn);
    openExhibitor("1001");
    // Both pictures load on their own time; a shot taken earlier would differ from run to run.
    ASSERT_TRUE(screen.shows("logo") && screen.shows("featurePicture"));
    saveShot("exhibitor-details");
    screen.tap("2");
    screen.reach("CONTACT US");
    saveShot("exhibitor-video");
    screen.tap("SHOW SPECIALS");
    screen.reach("EXHIBITOR PRODUCTS");
    saveShot("exhibitor-contact");
    screen.tap("ABOUT ALDER & ASH GARDEN ROOMS");
    screen.reach("EXHIBITOR PRODUCTS");
    saveShot("exhibitor-about");
    back();

    openExhibitor("1003", Appointment{"2016-10-20 11:00:00", "2016-10-20 11:30:00"});
    ASSERT_TRUE(screen.shows("logo") && screen.shows("featurePicture"));
    saveShot("exhibitor-appointment");
    back();

    // The sign is a text or item that tells when the card is ready for its shot, and it differs
    // because the last two do not end in an ordinary page. Only the first entry names std::tuple;
    // the others are braced lists that take on its type.
    for (const auto& [exhID, sign, name] : {std::tuple{"1002", "CONTACT US", "bare"},
                                            {"1005", "CONTACT US", "long-name"},
                                            {"1011", "Connection Error", "no-pictures"},
                                            {"9", "missingNotice", "missing"}}) {
        openExhibitor(exhID);
        ASSERT_TRUE(screen.shows(sign));
        saveShot(QString("exhibitor-") + name);
        back();
    }
}
