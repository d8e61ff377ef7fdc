/*
 * Opens a floor-plan card and reads back what it drew. A plan has to be on top before the other
 * helpers are used, since map() takes it from the top card and throws when there is none. placeOf,
 * zoomInOn and hueOf turn a booth's name into a point on the screen through the "sheet" item.
 */
#include "card/floorplan/PlanTest.h"

#include "pictures/MyAssetManager.h"

void PlanTest::openPlan(const FloorTarget& target)
{
    open(services().routes.floorPlan(target));
    waitForPlan();
}

void PlanTest::waitForPlan()
{
    screen.settle();
    ASSERT_TRUE(screen.waitFor([this] { return map().phase() > BoothMapView::Phase::Loading; }));
    screen.advance(2500);
}

BoothMapView& PlanTest::map() const
{
    auto* map = topCard()->property("map").value<BoothMapView*>();
    if (!map)
        throw std::runtime_error("The top card has no plan");
    return *map;
}

QPointF PlanTest::placeOf(const QString& booth) const
{
    if (!map().booth(booth))
        throw std::runtime_error("No such booth is drawn");
    return screen.find("sheet")->mapToScene(map().booth(booth)->centre());
}

void PlanTest::zoomInOn(const QString& booth, qreal factor)
{
    const QPointF middle = QRectF({}, screen.window().size()).center();
    screen.pinch(middle, 60, 60 * factor);
    // Measured after the pinch, which can move the booth. Each of the eight strokes covers an
    // eighth of the way.
    const QPointF way = middle - placeOf(booth);
    constexpr int strokes = 8;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        screen.press({middle});
        screen.advance(300);
        screen.release({middle + way / strokes});
    }
}

QString PlanTest::hueOf(const QString& booth)
{
    const Booth& drawn = *map().booth(booth);
    const QPointF corner = drawn.placement.map(drawn.labelBox.topLeft() + QPointF(3, 3));
    const QColor color = screen.grab().pixelColor(screen.find("sheet")->mapToScene(corner).toPoint());
    // Red 200 and green 180 differ by 20, which is still grey; red 210 would make it red.
    const int redness = color.red() - color.green();
    return redness > 25 ? "red" : redness < -25 ? "green" : "grey";
}

bool PlanTest::holdsTexture(const QString& hallID) const
{
    return services().assets.hasTexture(hallTextureName(hallID));
}
