/*
 * Checks when a held window gets its frame back, using a window that counts its update requests. A
 * hold is started with holdUntil, frames are asked for with askForFrame, and framesSoon then tells
 * how many got through. The hold must end on the answer, on its time limit or on its own
 * destruction, and must then bring one frame if any was kept back.
 */
#include "card/base/FrameHold.h"

#include "models/Row.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QWindow>

using namespace std::chrono_literals;

namespace {

/// Counts the frames that it is asked to draw.
struct FrameCounter : QWindow
{
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++frames;
        return QWindow::event(event);
    }

    /// What Qt does a few milliseconds after a change.
    void askForFrame()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
    }

    int framesSoon()
    {
        // Delivers update requests that were posted but not yet handled, so a frame released by
        // posting is counted without running the event loop.
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
        return frames;
    }

    int frames = 0;
};

struct FrameHolds : testing::Test
{
    FrameCounter window;
    FrameHold hold;
    Responder<Rows> answer;
};

} // namespace

TEST_F(FrameHolds, KeepsTheFrameBackUntilTheAnswerHasBeenShownAndThenDrawsItAtOnce)
{
    std::optional<bool> wasHeldWhileShown;
    // Attached before holdUntil is given the same answer. It must still find the hold on, so that
    // what the answer changes is in place before the frame is drawn.
    answer.request().then(&hold, [&] { wasHeldWhileShown = hold.isHolding(); });
    hold.holdUntil(&window, answer.request(), 1h);
    window.askForFrame();
    window.askForFrame();
    EXPECT_EQ(window.framesSoon(), 0);
    EXPECT_TRUE(hold.isHolding());

    answer.answer({});
    EXPECT_EQ(wasHeldWhileShown, true);
    EXPECT_FALSE(hold.isHolding());
    // Two requests were kept back, yet their release brings a single frame. With the hold over,
    // the next request passes straight through and makes two.
    EXPECT_EQ(window.framesSoon(), 1);
    window.askForFrame();
    EXPECT_EQ(window.framesSoon(), 2);
}

TEST_F(FrameHolds, LetsTheFrameGoAfterItsLimitIfNoAnswerComes)
{
    hold.holdUntil(&window, answer.request(), 20ms);
    window.askForFrame();
    EXPECT_EQ(window.framesSoon(), 0);
    EXPECT_TRUE(waitFor([&] { return !hold.isHolding(); }));
    EXPECT_EQ(window.framesSoon(), 1);

    // The limit has already ended this hold, so a late answer must not bring a second frame.
    answer.answer({});
    EXPECT_EQ(window.framesSoon(), 1);
}

TEST_F(FrameHolds, AsksForNoFrameWhenNoneWasKeptBack)
{
    hold.holdUntil(&window, answer.request(), 1h);
    answer.answer({});
    EXPECT_FALSE(hold.isHolding());
    EXPECT_EQ(window.framesSoon(), 0);
}

TEST_F(FrameHolds, DrawsAtOnceAFrameThatTheWindowIsStillWaitingFor)
{
    // The window needs its platform side before requestUpdate can schedule anything.
    window.create();
    hold.holdUntil(&window, answer.request(), 1h);
    window.requestUpdate();

    answer.answer({});
    EXPECT_EQ(window.framesSoon(), 1);
}

TEST_F(FrameHolds, OfOverlappingHoldsOnlyTheLatestAnswerReleases)
{
    const Responder<Rows> later;
    hold.holdUntil(&window, answer.request(), 1h);
    // The second hold takes the place of the first, whose answer then no longer counts.
    hold.holdUntil(&window, later.request(), 1h);
    window.askForFrame();

    answer.answer({});
    EXPECT_TRUE(hold.isHolding());
    EXPECT_EQ(window.framesSoon(), 0);
    later.answer({});
    EXPECT_FALSE(hold.isHolding());
    EXPECT_EQ(window.framesSoon(), 1);
}

TEST_F(FrameHolds, LetsTheFrameGoWhenItEnds)
{
    {
        FrameHold shortLived;
        shortLived.holdUntil(&window, answer.request(), 1h);
        window.askForFrame();
        EXPECT_EQ(window.framesSoon(), 0);
    }
    EXPECT_EQ(window.framesSoon(), 1);
    // Answers after the hold is gone, so nothing that it attached to the answer may still reach
    // it.
    answer.answer({});
}

TEST_F(FrameHolds, HoldsNothingWithoutAWindow)
{
    hold.holdUntil(nullptr, answer.request(), 1h);
    EXPECT_FALSE(hold.isHolding());
    window.askForFrame();
    EXPECT_EQ(window.framesSoon(), 1);
}
