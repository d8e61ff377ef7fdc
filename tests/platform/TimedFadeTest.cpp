/*
 * Checks a fade whose value goes from 0 to 1 with the time passed at each frame of a window. The
 * fixture replaces the clock and emits the window's frame signal by hand, so values are exact; the
 * last test uses a real window and real time.
 */
#include "platform/TimedFade.h"

#include "support/Testing.h"

#include <QQuickWindow>

using namespace std::chrono_literals;

namespace {

struct TimedFades : testing::Test
{
    TimedFades()
    {
        TimedFade::setClock([this] { return now; });
    }
    // The clock is shared by all fades and captures this fixture, so it must not outlive it.
    ~TimedFades() override { TimedFade::setClock({}); }

    /// What the window does as it makes a frame.
    qreal frameAt(qint64 milliseconds)
    {
        // The time is set first because the fade reads the clock when the frame signal arrives.
        now = milliseconds;
        emit window.afterAnimating();
        return fade.value();
    }

    qint64 now = 1000;
    QQuickWindow window;
    TimedFade fade{200ms};
};

} // namespace

TEST_F(TimedFades, ShowHowFarTheyHaveComeByEachFrameFromTheFirst)
{
    fade.start(&window);
    EXPECT_EQ(fade.value(), 0);
    EXPECT_TRUE(fade.isRunning());

    // Started at 1000, the fade has run 10 of 200 ms. A second frame at the same time changes
    // nothing, and 230 ms is capped at 1.
    EXPECT_DOUBLE_EQ(frameAt(1010), 0.05);
    EXPECT_DOUBLE_EQ(frameAt(1010), 0.05);
    EXPECT_DOUBLE_EQ(frameAt(1150), 0.75);
    EXPECT_EQ(frameAt(1230), 1);
    EXPECT_FALSE(fade.isRunning());
    // Once over, a fade leaves the value alone.
    EXPECT_EQ(frameAt(5000), 1);
}

TEST_F(TimedFades, StartOverFromNothingAndStopWhenCleared)
{
    fade.start(&window);
    frameAt(1100);
    fade.start(&window);
    EXPECT_EQ(fade.value(), 0);
    // Counted from the restart at 1100: 50 / 200 = 0.25. The old start would give 0.75.
    EXPECT_DOUBLE_EQ(frameAt(1150), 0.25);

    fade.clear();
    EXPECT_EQ(fade.value(), 0);
    EXPECT_FALSE(fade.isRunning());
    EXPECT_EQ(frameAt(1200), 0);
}

TEST_F(TimedFades, AreOverAtOnceWithoutAWindow)
{
    // Without a window no frame would ever move it on, so it jumps to its end.
    fade.start(nullptr);
    EXPECT_EQ(fade.value(), 1);
    EXPECT_FALSE(fade.isRunning());
}

TEST(TimedFade, RunsOnTheFramesThatAShownWindowDrawsOnItsOwn)
{
    QQuickWindow window;
    window.resize(64, 64);
    window.show();
    // Waits for exposure because a window draws no frames of its own before that.
    ASSERT_TRUE(waitFor([&] { return window.isExposed(); }));

    TimedFade fade(120ms);
    QList<qreal> values;
    QObject::connect(&fade, &TimedFade::valueChanged, [&] { values.append(fade.value()); });
    fade.start(&window);
    ASSERT_TRUE(waitFor([&] { return !fade.isRunning(); }));

    // The first frame already shows the fade under way.
    ASSERT_GE(values.size(), 2);
    EXPECT_GT(values.first(), 0);
    EXPECT_LT(values.first(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.last(), 1);
}
