/*
 * Tests the guide's text pages, its list of messages and the card for plain HTML. Tests change
 * rows with arrange before start or with sql after it, go to a page by its ID and look at the
 * screen or at the top card. A fake clock decides which messages are due, and the deck is asked
 * directly to open a message by its ID.
 */
#include "card/common/WebviewSub.h"
#include "card/content/HTMLSub.h"
#include "card/content/MessagesMain.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "pictures/MyAssetManager.h"
#include "shell/HomeScreen.h"
#include "shell/Main.h"
#include "support/FakeClock.h"
#include "support/TestGuide.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

struct ContentPages : GuideTest
{
    bool showsMessage(const QString& title)
    {
        // Both the type and the title are compared, and again on each try, since the card on top
        // changes when the message opens.
        return screen.waitFor(
            [&] { return qobject_cast<WebviewSub*>(topCard()) && topCard()->myPageTitle() == title; });
    }

    QStringList listedNews() const
    {
        // The cast is unchecked, so the Messages page must be on top when this is called.
        return column(static_cast<MessagesMain*>(topCard())->messages()->rows(), "NewsID");
    }
};

using ContentPagesTour = ContentPages;

} // namespace

TEST_F(ContentPages, ATextPageShowsWhatItCanOfItsFirstRow)
{
    // The first row has no Content, a picture that cannot be found and unclosed tags in Content2.
    // The page must still show the text "Half closed", leave the picture out and ignore the second
    // row.
    arrange(
        "UPDATE MobileDrillItems SET Content = NULL, Image = 'missing.jpg', Content2 = '<p>Half <b>closed<i' "
        "WHERE MobilePageID = 'About';"
        "INSERT INTO MobileDrillItems (MobilePageID, DisplayOrder, Content) VALUES ('About', 2, 'Second')");
    start();
    goTo("About");

    EXPECT_TRUE(screen.texts().join(' ').contains("Half closed"));
    EXPECT_FALSE(screen.find("pagePicture"));
    EXPECT_FALSE(screen.find("Second"));
    EXPECT_THAT(fakes.analytics.events, Contains("Text Card View: About").Times(1));
}

TEST_F(ContentPages, ATextPageLoadsItsMissingPicture)
{
    start();
    // Waits for the start's own loading to finish, so that the texture removed below is not put
    // back by it and the page must load the picture itself.
    ASSERT_TRUE(waitFor(
        [this] { return !services().state.isLoadingQueue && services().assets.hasTexture("about-fire"); }));
    sql("UPDATE MobileDrillItems SET Image = 'garden-chair.jpg' WHERE MobilePageID = 'About'");
    services().assets.removeTexture("garden-chair");
    goTo("About");

    ASSERT_TRUE(screen.shows("pagePicture"));
    const QRectF picture = sceneRect(screen.find("pagePicture"));
    EXPECT_NEAR(picture.center().x(), screen.window().width() / 2.0, 1);
    // The picture keeps its proportions of 1080 to 256, about 4.22, whatever width it is given.
    EXPECT_NEAR(picture.width() / picture.height(), 1080.0 / 256, 0.05);
}

TEST_F(ContentPages, TheMessagesAreThoseOfTheMomentOfShowing)
{
    // Nine in the morning, US Eastern time.
    FakeClock clock(QDateTime::fromString("2016-10-19T13:00:00Z", Qt::ISODate));
    start();
    goTo("Messages");
    EXPECT_THAT(listedNews(), ElementsAre("3", "2", "1"));
    EXPECT_TRUE(screen.shows(Utility::createLocalTimezoneDateStr("2016-10-19 08:15:00")));

    // Five hours in milliseconds, which brings message 4 into the list. The page is left and shown
    // again, because the list is made at the moment of showing.
    clock.advance(5 * 3600 * 1000);
    goTo("About");
    goTo("Messages");
    EXPECT_THAT(listedNews(), ElementsAre("4", "3", "2", "1"));

    screen.tap("Shuttle stop has moved");
    EXPECT_TRUE(showsMessage("Shuttle stop has moved"));
}

TEST_F(ContentPages, TheDeckOpensANamedMessageOnce)
{
    start();
    CardNavigator* deck = root().home()->deck();
    deck->changeToMessage("2");
    ASSERT_TRUE(showsMessage("Badge pick-up opens early"));
    back();
    // The request was used up when the message opened, so new data must not open it again.
    synchronise();
    EXPECT_EQ(topCard()->myPageID, "Messages");

    // Message 5 does not open, and the failed request must not get in the way of the next one.
    deck->changeToMessage("5");
    waitForQuiet();
    EXPECT_EQ(topCard()->myPageID, "Messages");
    deck->changeToMessage("1");
    ASSERT_TRUE(showsMessage("Welcome to the TOLV Show"));

    // The list is read long before the open message has slid out.
    screen.settle();
    deck->changeToMessage("2");
    sql("SELECT 1");
    EXPECT_TRUE(showsMessage("Badge pick-up opens early"));
}

TEST_F(ContentPages, TheHtmlCardScrollsAndClosesByItsButtonAlone)
{
    start();
    // Sixty paragraphs make the text longer than the screen, so that it can scroll.
    open(std::make_unique<HTMLSub>("Rules", QString("<p>Mind the <b>plants</b>.</p>").repeated(60),
                                   services()));
    const QQuickItem* text = nullptr;
    for (const QQuickItem* item : drawnItems(screen.window().contentItem()))
        text = shownText(item).startsWith("Mind the plants.") ? item : text;
    ASSERT_TRUE(text);
    screen.swipe({300, 900}, {300, 300});
    EXPECT_LT(sceneRect(text).top(), 0);

    // The back key leaves this card open; only its own button closes it.
    back();
    EXPECT_EQ(topCard()->myPageTitle(), "Rules");
    screen.tap("Back");
    screen.settle();
    EXPECT_EQ(topCard()->myPageID, "Home");
}

TEST_F(ContentPagesTour, TextMessagesAndHtml)
{
    start();
    goTo("About");
    ASSERT_TRUE(screen.shows("pagePicture"));
    saveShot("content-text");
    goTo("Messages");
    saveShot("content-messages");
    // Needs at least one row in ShowNews, since first must not be called on an empty list.
    open(std::make_unique<HTMLSub>("Welcome", texts("SELECT NewsContent FROM ShowNews").first(), services()));
    saveShot("content-html");
}
