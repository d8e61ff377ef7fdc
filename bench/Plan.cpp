/*
 * Times a floor plan with thousands of booths against the same hall without them. openPlan moves
 * the booth rows in or out of the hall, opens the card and lets it settle; compareHalls adds the
 * measurement and the way back, which makes one trial. The opening figure uses the time that
 * openPlan took itself, while the panning figure moves a finger over the opened map, once as
 * fitted and once zoomed in.
 */
#include "bench/Figure.h"
#include "bench/LargeGuide.h"
#include "card/floorplan/FloorSub.h"

#include <QQuickItem>
#include <QTest>
#include <SQLiteCpp/Database.h>

namespace {

enum class Hall { WithBooths, Bare };

struct OpenedPlan
{
    // Belongs to the opened card, so it may be used only until the guide goes back.
    BoothMapView& map;
    /// From init() to the first frame that shows the plan.
    double milliseconds;
};

/// Opens the hall of 5,000 booths, and waits until it has settled.
OpenedPlan openPlan(LargeGuide& guide, Hall hall)
{
    // How long SQLite retries while the guide's own connection holds a lock.
    constexpr int patienceMs = 5000;
    // The rows are set aside under another hall, not deleted, so that the next trial can fetch
    // them back. If they are already where they should be, the statement changes nothing.
    SQLite::Database(guide.databasePath().toStdString(), SQLite::OPEN_READWRITE, patienceMs)
        .exec(hall == Hall::Bare ? "UPDATE Builder SET HallID = 'aside' WHERE HallID = 'B'"
                                 : "UPDATE Builder SET HallID = 'B' WHERE HallID = 'aside'");

    auto card = std::make_unique<FloorSub>(FloorTarget{"Garden Hall", "B"}, guide.services());
    // Taken while the card is still held here; the stack owns it from the next step on.
    BoothMapView& map = *card->map();
    QElapsedTimer sinceInit;
    guide.services().stack.open(std::move(card), nullptr, {.arrived = [&] { sinceInit.start(); }});
    guide.runUntil([&] { return map.phase() == BoothMapView::Phase::Shown; });
    // The fade is not waited for.
    guide.item("boothMap")->findChild<QQuickItem*>("sheet")->setOpacity(1);
    guide.drawFrame();
    const double milliseconds = millisecondsOn(sinceInit);

    const qsizetype booths = map.boothShapes().shapes.size();
    // Guards against timing the wrong hall, should the update not have reached the plan.
    require(hall == Hall::Bare ? booths == 0 : booths >= 5000, "The hall has not the booths it should");
    guide.idle(1200);
    return {map, milliseconds};
}

/// The mean time of a frame while one finger circles over the plan.
double panFrame(LargeGuide& guide, const BoothMapView& map)
{
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    constexpr int frames = 40;
    // A circle of radius 80 around (320, 600) in steps of 9 degrees: frame 0 is at (400, 600),
    // frame 10 at (320, 520). The finger keeps moving without leaving the middle of the window.
    const auto finger = [](int frame) {
        return QLineF::fromPolar(80, 360.0 * frame / frames).translated(320, 600).p2().toPoint();
    };

    // The press and its frame come before the clock starts, so only the moves are counted.
    QTest::touchEvent(&guide.window(), touchScreen).press(0, finger(0));
    guide.drawFrame();
    QElapsedTimer timer;
    timer.start();
    for (int frame = 1; frame <= frames; ++frame) {
        const Pose before = map.pose();
        // Committed without handling events, which leaves the drawing to drawFrame.
        QTest::touchEvent(&guide.window(), touchScreen, false).move(0, finger(frame)).commit(false);
        guide.drawFrame();
        // A frame in which the plan stood still would be cheap and would flatter the mean.
        require(map.pose() != before, "The plan did not follow the finger");
    }
    const double milliseconds = millisecondsOn(timer);
    QTest::touchEvent(&guide.window(), touchScreen).release(0, finger(frames / 2));
    return milliseconds / frames;
}

/// Zooms to where the labels of the smallest booths appear, and so the most labels are in view.
void zoomIn(BoothMapView& map, Hall hall)
{
    constexpr double crowdedScale = 2.7;
    // Clear of the lounge in the middle of the hall.
    const QPointF middle = map.pose().centre - QPointF(150, 0);
    const QPointF reach(100, 0);
    // The fingers part by the factor that the scale lacks. At scale 0.5 the spread is 100 * 2.7 /
    // 0.5 = 540, so their distance grows from 200 to 1080, which is 5.4 times, and 0.5 * 5.4 gives
    // 2.7.
    const QPointF spread = reach * crowdedScale / map.pose().scale;
    map.pinch(middle - reach, middle + reach, middle - spread, middle + spread);
    map.adjustBoothLabels();
    require(hall == Hall::Bare || map.lettering().patches.size() > 20, "Too few labels are in view");
}

Comparison compareHalls(int rounds, LargeGuide& guide,
                        const std::function<double(const OpenedPlan&, Hall)>& measure)
{
    const auto trial = [&](Hall hall) {
        // Measured before going back, while the map still exists.
        const double result = measure(openPlan(guide, hall), hall);
        guide.back();
        return result;
    };
    return compare(rounds, std::bind_front(trial, Hall::WithBooths), std::bind_front(trial, Hall::Bare));
}

const Figure planOpen("plan-open", "ms", [] {
    LargeGuide guide;
    return compareHalls(5, guide, [](const OpenedPlan& plan, Hall) { return plan.milliseconds; });
});

const Figure planPan("plan-pan", "ms", [] {
    LargeGuide guide;
    const Comparison fitted =
        compareHalls(3, guide, [&](const OpenedPlan& plan, Hall) { return panFrame(guide, plan.map); });
    const Comparison zoomed = compareHalls(3, guide, [&](const OpenedPlan& plan, Hall hall) {
        zoomIn(plan.map, hall);
        return panFrame(guide, plan.map);
    });
    // Picks by ratio, not by time: 12 ms against 4 ms beats 15 ms against 6 ms.
    return std::ranges::max(fitted, zoomed, {}, [](Comparison pan) { return pan.ours / pan.baseline; });
});

} // namespace
