/*
 * Checks how titles are cut and how cards slide, close and tell their opener, with the clock
 * stepped by hand. The fixture opens card A and clears the diary, so that a test finds in it only
 * what its own steps caused. Tests act in mid-slide by advancing part of the slide time, or let
 * everything finish by settling.
 */
#include "card/base/CardStack.h"

#include "SampleCard.h"
#include "support/TestGuide.h"

using testing::ElementsAre;

namespace {

struct Cards : GuideTest
{
    Cards()
    {
        start();
        openSample({.title = "A"});
        diary.clear();
    }

    // Quits while the diary still exists: it is destroyed after this body, but before the base
    // class.
    ~Cards() override { quit(); }

    void openSample(BaseMainCard::Frame frame)
    {
        open(std::make_unique<SampleCard>(frame, services(), diary));
    }

    QStringList diary;
};

using CardTour = Cards;

} // namespace

TEST(CardTitle, IsCutToTheRoomBesideTheButtonCountingCharactersAsTheyAreSeen)
{
    // One character as seen, but eight UTF-16 units: three emoji of two units each and two
    // joiners.
    const QString family = "👩‍👩‍👧";
    // At this width nine characters fit. A longer title keeps eight and gains three dots, and a
    // flag or an accented letter counts as one.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"123456789", "123456789"},
        {"1234567890", "12345678..."},
        {"12345678🇳🇴", "12345678🇳🇴"},
        {"1234567🇳🇴 whole", "1234567🇳🇴..."},
        {"Cafe\u0301 au Jardin", "Cafe\u0301 au ..."},
        {family.repeated(9), family.repeated(9)},
        {family.repeated(10), family.repeated(8) + "..."},
    };
    for (const auto& [title, shown] : cases)
        EXPECT_EQ(cutTitle(title, 520, 2), shown) << title.toStdString();
}

TEST_F(Cards, ASubCardSlidesInAndOutAndItsOpenerMakesWay)
{
    const QQuickItem* content = screen.reach("Open a sub card");
    const qreal restingX = sceneRect(content).x();
    screen.tap("Open a sub card");
    // Half way through, the new card is built but not yet initialised, and its opener has moved
    // about 25 pixels to the left.
    screen.advance(CardStack::SlideMs / 2);
    EXPECT_THAT(diary, ElementsAre("A/sub built"));
    EXPECT_NEAR(sceneRect(content).x(), restingX - 25, 5);

    screen.tap("Back");
    screen.settle();

    EXPECT_THAT(diary, ElementsAre("A/sub built", "A/sub init", "A/sub data", "A hears arrived",
                                   "A/sub leaves", "A hears closed"));
    // Compared exactly, since the opener must end where it began with no remainder of the slide.
    EXPECT_EQ(sceneRect(content).x(), restingX);
    EXPECT_TRUE(topCard()->isTopCard());
}

TEST_F(Cards, ADoubleTapOpensOneCardAndClosesOne)
{
    // The position is kept because the button moves once the slide begins, while a double tap hits
    // the same spot twice.
    const QPointF button = sceneRect(screen.reach("Open a sub card")).center();
    auto* first = static_cast<SampleCard*>(topCard());
    screen.tapAt(button);
    screen.tapAt(button);
    first->openPop();
    screen.settle();
    EXPECT_THAT(diary.filter("built"), ElementsAre("A/sub built"));

    const QPointF backButton = sceneRect(screen.reach("Back")).center();
    screen.tapAt(backButton);
    // Two frames before the slide ends, the closing card must still ignore a second tap, or A
    // would close too.
    screen.advance(CardStack::SlideMs - 2 * SteppedClock::FrameMs);
    screen.tapAt(backButton);
    screen.settle();
    EXPECT_EQ(topCard(), first);
}

TEST_F(Cards, BackInMidSlideTurnsTheCardRoundAndAClosedCardReactsToNothing)
{
    screen.tap("Open a sub card");
    screen.advance(CardStack::SlideMs / 2);
    auto* sub = static_cast<SampleCard*>(topCard());

    emit fakes.stage.backKeyPressed();
    emit fakes.stage.backKeyPressed();
    sub->openSub();
    sub->backButtonTriggeredHandler();
    screen.settle();

    // Initialisation, data and arrival are missing because the card turned back before it had
    // arrived, and the repeated calls add no second departure.
    EXPECT_THAT(diary, ElementsAre("A/sub built", "A/sub leaves", "A hears closed"));
    EXPECT_EQ(topCard()->myPageTitle(), "A");
}

TEST_F(Cards, TheBackKeyClosesTheTopCardOnly)
{
    screen.tap("Open a sub card");
    screen.tap("Open a pop-up");
    screen.settle();
    EXPECT_EQ(topCard()->myPageTitle(), "A/sub/pop");

    back();
    EXPECT_EQ(topCard()->myPageTitle(), "A/sub");
    back();
    // The third press closes A itself, which empties the stack without exiting the app.
    back();
    EXPECT_FALSE(services().stack.top());
    EXPECT_FALSE(fakes.device.hasExited);
}

TEST_F(Cards, ACardOutlivesItsOpenerWhoseStepsAreThenDropped)
{
    const BaseMainCard* first = topCard();
    screen.tap("Open a sub card");
    // Removes A from beneath the open sub card, which then has no opener to tell when it closes.
    services().stack.dispose(first);

    screen.tap("Back");
    screen.settle();

    EXPECT_TRUE(diary.filter("hears").isEmpty());
    EXPECT_FALSE(services().stack.top());
}

TEST_F(CardTour, TheThreeKinds)
{
    using Type = BaseMainCard::Type;
    // The cards are opened on top of one another, and each kind is told by the button it shows.
    openSample(
        {.title = "Main card", .type = Type::Main, .bgTexture = "bg-card-image2", .footerHeight = 140});
    EXPECT_TRUE(screen.shows("menuButton"));
    saveShot("card-main");

    openSample({.title = "A sub card whose title is far too long for a phone", .type = Type::SubFeat});
    EXPECT_TRUE(screen.shows("addVeltoButton"));
    saveShot("card-sub");

    openSample({.title = "Pop-up card", .type = Type::Pop, .bgColor = BaseMainCard::PopGrey});
    EXPECT_TRUE(screen.shows("closeButton"));
    saveShot("card-pop");
}
