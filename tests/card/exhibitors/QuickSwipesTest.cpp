/*
 * Quick sideways swipes are sent over results, rows, pickers and buttons, and none of them may act
 * as a tap. Each swipe is followed by a wait, so that a card it had opened would be on the stack
 * before the checks look. Where a check fails, the test steps back, so that the next swipe still
 * starts from the page it was meant for. Each test ends with a real tap, which shows that the item
 * did respond to touch.
 */
#include "card/base/CardStack.h"
#include "card/exhibitors/DirectoryTest.h"

#include <QGuiApplication>
#include <QStyleHints>

using testing::IsEmpty;

namespace {

/// A finger that slides over a row or a button before it is lifted there, as a quick sideways swipe does.
struct QuickSwipes : DirectoryTest
{
    /// From one end of the item to the other, through its middle.
    void swipeAcross(const QString& name) { swipeAcross(sceneRect(screen.reach(name))); }

    void swipeAcross(const QRectF& rect)
    {
        const qreal y = rect.center().y();
        // The inset of 2 keeps both the press and the release inside the item; a release beyond
        // its edge would not count as a tap anyway and would prove nothing.
        screen.quickSwipe({rect.left() + 2, y}, {rect.right() - 2, y});
        waitForQuiet();
    }

    /// A tap whose finger wavers by less than the drag distance.
    void tapUnsteadily(const QString& name)
    {
        const QPointF centre = sceneRect(screen.reach(name)).center();
        // With a drag distance of 10 the finger ends 5 across and 2.5 down, about 5.6 away, so the
        // touch is still a tap.
        const qreal waver = QGuiApplication::styleHints()->startDragDistance() / 2.0;
        screen.press({centre});
        screen.move({centre + QPointF(waver, waver / 2)});
        screen.release({centre + QPointF(waver, waver / 2)});
        waitForQuiet();
    }

    bool isDown(const QString& name) { return screen.reach(name)->property("down").toBool(); }
};

} // namespace

TEST_F(QuickSwipes, OverAResultItsStarOrCancelOpenNothingAndATapOpensTheResult)
{
    start();
    goTo("ExhSearchLand");
    screen.tap("searchField");
    screen.type("t");
    ASSERT_TRUE(screen.shows("Tandem Timber"));

    const QRectF row = sceneRect(screen.reach("Tandem Timber"));
    const QRectF star = sceneRect(starOf("Tandem Timber"));
    const QPointF besideTheStar(row.width() * 3 / 4, row.center().y());
    const QPointF leftEnd(row.left(), row.center().y());
    const std::pair<const char*, std::function<void()>> swipes[] = {
        {"across the row", [&] { swipeAcross(row); }},
        {"to the left", [&] { screen.quickSwipe(besideTheStar, leftEnd); }},
        {"across the star", [&] { swipeAcross(star); }},
    };
    for (const auto& [swipe, make] : swipes) {
        make();
        waitForQuiet();
        // The search page itself is not on the stack, so a top card here means that the swipe
        // opened something.
        if (services().stack.top()) {
            ADD_FAILURE() << "Opened by a swipe " << swipe;
            back();
        } else {
            EXPECT_FALSE(isDown("Tandem Timber")) << swipe;
        }
    }
    swipeAcross("Cancel");
    EXPECT_TRUE(topCard()->isSearching());
    EXPECT_THAT(events("ExhSelected"), IsEmpty());

    tapUnsteadily("Tandem Timber");
    EXPECT_EQ(topCard()->myPageTitle(), "Tandem Timber");
}

TEST_F(QuickSwipes, OverAListedRowAPickerItsChoicesOrBackOpenNothingAndATapOpensTheRow)
{
    start();
    open(routes().exhibitorsByLetter("Letters"));
    BaseMainCard* letters = topCard();
    pick(AppConfig::exhLetterPrompt, "T");

    swipeAcross("Tandem Turf");
    EXPECT_EQ(topCard(), letters);
    if (topCard() != letters)
        back();
    swipeAcross("T");
    EXPECT_FALSE(screen.find("pickerChoices"));
    if (screen.find("pickerChoices"))
        back();
    // The tap opens the picker, and the swipe over one of its choices must neither choose it nor
    // close the picker.
    screen.tap("T");
    swipeAcross("A");
    EXPECT_TRUE(screen.find("pickerChoices"));
    if (screen.find("pickerChoices"))
        back();
    swipeAcross("Back");
    EXPECT_EQ(topCard(), letters);

    // The single event stems from the pick at the start; a choice made by the swipe over "A" would
    // have added another.
    EXPECT_THAT(events("Exhibitor Alpha Selected"), testing::ElementsAre("Exhibitor Alpha Selected: T"));
    EXPECT_THAT(events("ExhSelected"), IsEmpty());
    screen.tap("Tandem Turf");
    waitForQuiet();
    EXPECT_EQ(topCard()->myPageTitle(), "Tandem Turf");
}
