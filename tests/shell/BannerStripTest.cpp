/*
 * Runs the guide against the demo server and watches the banner strip: its rotation, its taps and
 * its recovery from failed downloads. Tests change the Banners table or set a server fault before
 * start(), so the guide meets that state from the beginning. Time passes only as the screen is
 * advanced, which lets the turns be measured exactly.
 */
#include "shell/BannerManager.h"

#include "support/TestGuide.h"

using testing::Contains;

namespace {

struct BannerStrip : GuideTest
{
    QImage picture() const { return screen.find("banner")->property("image").value<QImage>(); }

    /// Lets time pass until another picture is on show, and tells how much.
    int timeToNext()
    {
        const QImage before = picture();
        int time = 0;
        // The limit ends the loop for a strip that never changes. Steps of 100 ms are also why the
        // test below allows a difference of 100.
        for (; picture() == before && time < 20'000; time += 100)
            screen.advance(100);
        return time;
    }
};

} // namespace

TEST_F(BannerStrip, BannersTakeTurnsAndABrokenOneIsLeftOut)
{
    arrange("UPDATE Banners SET MediaFile = '../escape.png' WHERE BannerID = 3");
    start();
    waitForBanners();
    ASSERT_TRUE(screen.shows("banner"));
    EXPECT_EQ(sceneRect(screen.find("banner")).bottom(), screen.window().height());

    const QImage first = picture();
    // This turn may have begun before the call, so only the next one is measured in full. Two
    // changes lead back to the first picture, which shows that banner 3 is not among them.
    timeToNext();
    EXPECT_NEAR(timeToNext(), 7000, 100);
    EXPECT_EQ(picture(), first);
}

TEST_F(BannerStrip, ATouchIsRecordedAndOpensTheBannersPage)
{
    arrange(
        "DELETE FROM Banners WHERE BannerID <> 2; UPDATE Banners SET Exhid = '1001', BannerHref = 'nowhere'");
    start();
    const QPointF banner = sceneRect(screen.reach("banner")).center();

    // Two fingers on the banner are no tap and must not open a card.
    screen.pinch(banner, 100, 120);
    EXPECT_FALSE(services().stack.top());
    screen.tapAt(banner);
    // The second tap must have no effect: one event, one log item, and a single back() that leads
    // to the banner again.
    screen.tapAt(banner);

    EXPECT_TRUE(screen.shows("Reload"));
    waitForQuiet();
    EXPECT_THAT(fakes.analytics.events, Contains("RotatingBannerClick: 2 - 1001").Times(1));
    EXPECT_EQ(server.calls("InstalledAppInsertLogItem").size(), 1);
    back();
    EXPECT_TRUE(screen.shows("banner"));
}

TEST_F(BannerStrip, ABannerWithoutALinkOpensItsExhibitor)
{
    arrange("DELETE FROM Banners WHERE BannerID <> 2; UPDATE Banners SET Exhid = '1001', BannerHref = NULL");
    start();
    screen.tap("banner");

    EXPECT_TRUE(screen.shows("Actions"));
    EXPECT_EQ(topCard()->myPageTitle(), texts("SELECT ExhName FROM Exhibitors WHERE ExhID = '1001'").first());
}

TEST_F(BannerStrip, AShowWithoutBannersHasTheDefaultOneWhichTakesNoTouch)
{
    arrange("DELETE FROM Banners");
    start();
    screen.tap("banner");
    EXPECT_FALSE(services().stack.top());
}

TEST_F(BannerStrip, ABannerThatFailedIsFetchedOnReturningToTheForeground)
{
    server.setFault(DemoServer::Fault::Refuse, "/banners/");
    start();
    // All three downloads must have been asked for while the fault is on, or a late one would
    // succeed and show a banner.
    ASSERT_TRUE(screen.waitFor([this] { return server.requestedPaths().filter("/banners/").size() == 3; }));
    waitForBanners();
    EXPECT_FALSE(screen.find("banner"));

    server.setFault(DemoServer::Fault::None);
    // Stands for leaving the guide and coming back to it.
    emit fakes.stage.deactivated();
    emit fakes.stage.activated();
    EXPECT_TRUE(screen.shows("banner"));
}
