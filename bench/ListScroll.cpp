// The time of a frame while a list of 10,000 exhibitors moves as in the fastest fling, against that with 100.

#include "bench/Figure.h"
#include "bench/LargeGuide.h"
#include "card/exhibitors/ExhibitorSearchLandingMain.h"

#include <QQuickItem>

namespace {

constexpr int Rounds = 15;
constexpr int Frames = 50;
constexpr int FramesPerSecond = 60;
constexpr int ManyRows = 10'000;
constexpr int FewRows = 100;

/// The list is moved frame by frame, so that both sides cover the same distance however fast they draw.
double timeFling(LargeGuide& guide, ExhibitorList& results, const Rows& rows)
{
    results.replace(rows);
    guide.drawFrame();
    QQuickItem* list = guide.item("exhibitorRows");
    const double step = list->property("maximumFlickVelocity").toDouble() / FramesPerSecond;
    const double room = list->property("contentHeight").toDouble() - list->height() - Frames * step;
    require(room > 0, "The list is too short for the fling");
    const double start = list->property("originY").toDouble() + room / 2;
    list->setProperty("contentY", start);
    guide.idle(50);

    QElapsedTimer timer;
    timer.start();
    for (int frame = 1; frame <= Frames; ++frame) {
        list->setProperty("contentY", start + frame * step);
        guide.drawFrame();
    }
    return millisecondsOn(timer) / Frames;
}

Comparison measureListScroll()
{
    LargeGuide guide;
    guide.goTo("ExhSearchLand");
    auto* card = qobject_cast<ExhibitorSearchLandingMain*>(guide.topCard());
    ExhibitorList& results = *card->results();
    card->search()->searchFor("%");
    guide.runUntil([&results] { return results.count() >= ManyRows; });
    guide.idle(500);

    const Rows many = results.rows();
    const Rows few = many.mid(ManyRows / 2, FewRows);
    return compare(
        Rounds, [&] { return timeFling(guide, results, many); },
        [&] { return timeFling(guide, results, few); });
}

const Figure ListScroll("list-scroll", "ms", measureListScroll);

} // namespace
