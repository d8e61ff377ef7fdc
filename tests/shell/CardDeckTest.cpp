/*
 * Plays a visitor moving through the card deck by swipe, back key and menu, and checks that the
 * deck holds up when its pages change underneath. CardDeck trims the database to a known set of
 * pages before start(), and deck(), page() and indicated() read the running guide, so they are of
 * use only after it. change() edits the data and synchronises, while a bare sql() leaves the guide
 * unaware until something makes it look.
 */
#include "shell/CardNavigator.h"

#include "card/base/CardStack.h"
#include "card/base/Routes.h"
#include "card/common/WebviewSub.h"
#include "globals/AppState.h"
#include "pictures/GlobalAssetManager.h"
#include "shell/HomeScreen.h"
#include "shell/Main.h"
#include "support/TestGuide.h"

using testing::ElementsAre;

namespace {

struct CardDeck : GuideTest
{
    /// Leaves the deck the four pages of the content cards.
    CardDeck()
    {
        // HelpOverlay is kept for the Help entry in the menu, though it is not one of the deck's
        // four pages.
        arrange("DELETE FROM MobilePages WHERE ParentCardID IS NULL AND MobilePageID NOT IN "
                "('Home', 'Messages', 'ShowInfo', 'About', 'HelpOverlay')");
    }

    CardNavigator& deck() const { return *root().home()->deck(); }
    QString page() const { return deck().currentCard()->myPageID; }
    int indicated() const { return screen.find("pageIndicator")->property("currentIndex").toInt(); }

    /// Across most of the deck's width.
    void swipeLeft()
    {
        const qreal width = screen.window().width();
        screen.swipe({width * 7 / 8, 500}, {width / 8, 500});
        // Gives the deck time to come to rest, so that page() is not read in mid-move.
        screen.advance(2000);
    }

    void pickFromMenu(const QString& title)
    {
        screen.tap("menuButton");
        screen.settle();
        // The title may also stand on the page beneath the menu, so several items can match, and
        // the first is taken.
        screen.tap(screen.findAll(title).first());
        screen.settle();
    }

    /// As a synchronisation would.
    void change(const QString& statement)
    {
        sql(statement);
        synchronise();
    }
};

using DeckTour = GuideTest;

} // namespace

TEST_F(CardDeck, PagesBySwipeAndTheBackKeyLeadsHomeAndThenOut)
{
    start();
    // Kept to check later that the card which is out of sight hides its content and shows it again
    // on return.
    const BaseMainCard* home = deck().currentCard();
    swipeLeft();
    swipeLeft();
    EXPECT_EQ(page(), "ShowInfo");
    EXPECT_EQ(indicated(), 2);
    EXPECT_TRUE(deck().currentCard()->isContentShown());
    EXPECT_FALSE(home->isContentShown());

    // Leads straight home from the third page, not back to the second.
    back();
    EXPECT_EQ(page(), "Home");
    EXPECT_TRUE(home->isContentShown());

    deck().changeCardTo("1", "About");
    // The deck is still on its way to About here, so the key arrives in mid-move.
    screen.advance(100);
    back();
    EXPECT_EQ(page(), "Home") << "The key turns a moving deck round";
    EXPECT_FALSE(fakes.device.hasExited);
    back();
    EXPECT_TRUE(fakes.device.hasExited);
}

TEST_F(CardDeck, AQuickSwipeOverARowPagesAndOverAMenuRowPicksNothing)
{
    start();
    const QRectF row = sceneRect(screen.reach("Find Exhibitors"));
    // Starts and ends inside the row, so that mistaking the swipe for a tap would open the row's
    // card.
    screen.quickSwipe({row.right() - 40, row.center().y()}, {row.left() + 40, row.center().y()});
    screen.advance(2000);
    EXPECT_EQ(page(), deck().pageIDs().at(1));
    EXPECT_EQ(services().stack.top(), nullptr);

    screen.tap("menuButton");
    screen.settle();
    const QRectF menuRow = sceneRect(screen.findAll("About the Show").first());
    const qreal y = menuRow.center().y();
    screen.quickSwipe({menuRow.left() + 2, y}, {menuRow.right() - 2, y});
    // Over the deck beside the menu, which a tap closes.
    screen.quickSwipe({menuRow.right() + 20, y}, {screen.window().width() - 20.0, y});
    screen.settle();
    EXPECT_TRUE(screen.find("sideMenu"));
    EXPECT_EQ(page(), deck().pageIDs().at(1));

    // After two swipes that did nothing, the same row must still answer a real tap.
    screen.tap(screen.findAll("About the Show").first());
    screen.settle();
    EXPECT_EQ(page(), "About");
}

TEST_F(CardDeck, TheIndicatorTakesItsGapAndPaddingFromTheThemeAtEveryScale)
{
    const double deviceDPI = fakes.device.dpi;
    for (const double dpi : {deviceDPI, 1.5 * deviceDPI}) {
        // The scale follows from the device's dpi at the start, hence a fresh start for each value
        // and quit() at the end of the round.
        fakes.device.dpi = dpi;
        start();
        const double scale = services().state.scale;
        const QQuickItem* indicator = screen.find("pageIndicator");
        QList<QRectF> symbols;
        for (const QQuickItem* item : indicator->childItems()) {
            // The indicator may have other children, and only the symbols are to be measured.
            if (item->property("name").toString().startsWith("page-indicator"))
                symbols.append(sceneRect(item));
        }
        ASSERT_EQ(symbols.size(), 4) << dpi;
        for (qsizetype next = 1; next < symbols.size(); ++next)
            EXPECT_NEAR(symbols[next].left() - symbols[next - 1].right(), 20 * scale, 1) << dpi;
        const QRectF band = sceneRect(indicator);
        EXPECT_NEAR(symbols.first().left() - band.left(), 6 * scale, 1) << dpi;
        EXPECT_NEAR(symbols.first().top() - band.top(), 6 * scale, 1) << dpi;
        EXPECT_NEAR(band.bottom() - symbols.first().bottom(), 12 * scale, 1) << dpi;
        quit();
    }
}

TEST_F(CardDeck, TheWayHomeIsNotLostToAFingerOnTheDeck)
{
    start();
    const QPointF row(320, 250);
    // With 0 the finger is already down when the key comes. With 100 a first key press has set the
    // deck moving home, the finger lands on it, and the key comes again. Either way the deck must
    // arrive at Home.
    for (const int headStartMs : {0, 100}) {
        goTo("ShowInfo");
        if (headStartMs > 0)
            emit fakes.stage.backKeyPressed();
        screen.advance(headStartMs);
        screen.press({row});
        back();
        screen.release({row});
        screen.advance(2000);

        ASSERT_EQ(topCard()->myPageID, "Home") << headStartMs;
        EXPECT_EQ(indicated(), 0);
    }
}

TEST_F(CardDeck, TheMenuLeadsToPagesAndToHelp)
{
    // The last value keeps this page out of the deck, though the menu still lists it. Picking it
    // must close the menu and leave the page as it was.
    arrange("INSERT INTO MobilePages VALUES ('Loose', NULL, 'Not in the deck', 'Text', NULL, 11, 0)");
    start();

    pickFromMenu("About the Show");
    EXPECT_EQ(page(), "About");
    pickFromMenu("Not in the deck");
    EXPECT_EQ(page(), "About");
    EXPECT_FALSE(screen.find("sideMenu"));

    pickFromMenu("Help");
    swipeLeft();
    screen.tap("OK");
    EXPECT_TRUE(screen.lacks("OK"));

    screen.tap("menuButton");
    // With the menu open, the key closes the menu and goes no further.
    back();
    EXPECT_FALSE(screen.find("sideMenu"));
    EXPECT_EQ(page(), "About");
}

TEST_F(CardDeck, ASynchronisationAddsRemovesAndOrdersPagesAndKeepsTheOthers)
{
    start();
    const BaseMainCard* home = deck().currentCard();
    goTo("About");

    // Left unsynchronised, so that the deck meets the removals and the additions in one go.
    sql("DELETE FROM MobilePages WHERE MobilePageID IN ('Messages', 'ShowInfo')");
    change("INSERT INTO MobilePages VALUES ('New', NULL, 'New page', 'Text', NULL, 0, 1), "
           "('Odd', NULL, 'Of no known kind', 'Odd', NULL, 2, 1)");

    EXPECT_THAT(deck().pageIDs(), ElementsAre("New", "Home", "About"));
    EXPECT_EQ(page(), "About");
    // About was at index 3 and is now at 2: the deck follows the page, not the position.
    EXPECT_EQ(indicated(), 2);
    EXPECT_TRUE(screen.find("About the Show"));
    goTo("Home");
    // Compares the objects, as a card rebuilt under the same ID would have lost its state.
    EXPECT_EQ(deck().currentCard(), home);

    change("UPDATE MobilePages SET IsCardDeck = 0");
    EXPECT_EQ(deck().pageIDs().size(), 3) << "An answer without rows changes nothing";
}

TEST_F(CardDeck, ReturningToTheForegroundRefillsTheMenu)
{
    start();
    // No synchronisation follows, so only the return to the foreground can bring the new title
    // into the menu.
    sql("UPDATE MobilePages SET PageTitle = 'News' WHERE MobilePageID = 'Messages'");
    emit fakes.stage.deactivated();
    emit fakes.stage.activated();
    waitForQuiet();

    pickFromMenu("News");
    EXPECT_EQ(page(), "Messages");
}

TEST_F(CardDeck, TheMenuPicturesLoadedAfterASynchronisationLeaveTheLoadingBannersAlone)
{
    // Holds the banners back without failing them, which keeps their loading under way for as long
    // as the test needs.
    server.setFault(DemoServer::Fault::Stall, "/banners/");
    start();
    const BannerManager* strip = deck().banners();

    // The first page is a menu, so the end of the run loads its pictures again.
    synchronise();
    const auto loaders = [this] { return services().stack.findChildren<GlobalAssetManager*>(); };
    // No loader left under the stack means that the menu's pictures are done, while the banners
    // still wait.
    ASSERT_TRUE(waitFor([&] { return loaders().isEmpty(); }));
    emit fakes.stage.deactivated();
    emit fakes.stage.activated();
    waitForQuiet();
    // Finishing the menu's pictures must not clear the flag that the banners still need.
    EXPECT_TRUE(services().state.isLoadingQueue);
    EXPECT_EQ(deck().banners(), strip);

    server.release();
    server.setFault(DemoServer::Fault::None);
    waitForBanners();
    EXPECT_FALSE(services().state.isLoadingQueue);
}

TEST_F(CardDeck, DroppingAPageWithACardOpenOverItLeavesTheDeckWorking)
{
    start();
    goTo("Messages");
    topCard()->open(std::make_unique<WebviewSub>("Open", "", WebviewSub::Kind::Web, services()));
    EXPECT_TRUE(screen.lacks("footBand"));

    change("DELETE FROM MobilePages WHERE MobilePageID = 'Messages'");
    // Closes the card whose page no longer exists. The deck then stands on ShowInfo, the page that
    // followed Messages.
    back();

    EXPECT_TRUE(screen.shows("footBand"));
    EXPECT_EQ(page(), "ShowInfo");
    swipeLeft();
    EXPECT_EQ(page(), "About");
    back();
    EXPECT_EQ(page(), "Home");
}

TEST_F(CardDeck, WithoutCardsThereIsStillAHeaderAndTheMenu)
{
    arrange("UPDATE MobilePages SET IsCardDeck = 0");
    start();
    pickFromMenu("Help");
    EXPECT_TRUE(screen.shows("OK"));
}

TEST_F(GuideTest, ASearchHoldsTheDeckAndThePlannersLinksFallBackToTheKeywordSearch)
{
    // Without this page VeltoConfEmpty has nowhere of its own to lead and ends at KeywordSearch,
    // whereas VeltoExhEmpty still finds its search.
    arrange("DELETE FROM MobilePages WHERE MobilePageID = 'SessSearchLand'");
    start();
    services().routes.changeCard("VeltoConfEmpty");
    screen.settle();
    EXPECT_EQ(topCard()->myPageID, "KeywordSearch");
    services().routes.changeCard("VeltoExhEmpty");
    screen.settle();
    EXPECT_EQ(topCard()->myPageID, "ExhSearchLand");

    screen.tap("searchField");
    EXPECT_TRUE(screen.lacks("footBand"));
    const qreal width = screen.window().width();
    // Runs along the top of the screen. With the search field in use, even this long swipe must
    // not turn the page.
    screen.swipe({width * 7 / 8, 30}, {width / 8, 30});
    screen.settle();
    EXPECT_EQ(topCard()->myPageID, "ExhSearchLand");

    // The search stays behind on its page, and must not hold the deck from there.
    back();
    EXPECT_EQ(topCard()->myPageID, "Home");
    EXPECT_TRUE(screen.shows("footBand"));
}

TEST_F(DeckTour, HomeAndMenu)
{
    start();
    // Without a banner the pictures would be incomplete, so the test stops before saving any.
    ASSERT_TRUE(screen.shows("banner"));
    saveShot("deck-home");
    screen.tap("menuButton");
    saveShot("deck-menu");
}
