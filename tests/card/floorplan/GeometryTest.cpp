/*
 * Checks the arithmetic beneath the floor plan without opening a card: outlines read from rows,
 * hits, triangles, poses, label sizes and routes. Booths are written in units that a factor of
 * 1/12 turns into those of the picture, so the expected places are a twelfth of the numbers in the
 * strings. Most tests hold tables whose rows stand alone; the one on label sizes passes each
 * result on to the next row, so its order matters.
 */
#include "card/floorplan/BoothLabels.h"
#include "card/floorplan/PlanMarks.h"
#include "card/floorplan/Pose.h"
#include "support/Testing.h"

#include <QPainterPath>

namespace {

// Scaled by 1/12, the box is 20 by 10 and the L is 20 by 20 without its lower right quarter.
const QString Box = "0,0|240,0|240,120|0,120|0,0";
const QString Ell = "0,0|240,0|240,120|120,120|120,240|0,240|0,0";

std::optional<Booth> booth(const QString& points, const QString& start = "360,480",
                           const QString& rotate = "", const QString& type = "booth")
{
    return boothOf({{"ObjectType", type},
                    {"Points", points},
                    {"StartXY", start},
                    {"Rotate", rotate},
                    {"boothdisplay", "120"},
                    {"ExhName", "Blue Ocean Foods"}},
                   1.0 / 12);
}

qreal areaOf(const Shape& shape)
{
    qreal area = 0;
    for (qsizetype index = 0; index < shape.indices.size(); index += 3) {
        const auto corner = [&](int which) { return shape.vertices[shape.indices[index + which]]; };
        const QPointF a = corner(1) - corner(0);
        const QPointF b = corner(2) - corner(0);
        // The triangles are added up without regard to their winding, so overlapping ones would
        // count twice and a gap would be missed out. Either makes the area differ from that of the
        // outline.
        area += std::abs(a.x() * b.y() - a.y() * b.x()) / 2;
    }
    return area;
}

} // namespace

TEST(BoothGeometry, OneBoxWrittenInSeveralWaysLiesInOnePlace)
{
    const std::pair<QString, bool> outlines[]{
        {Box, true},
        {"0,0|0,120|240,120|240,0|0,0", true},
        {"0,0|0,120|240,120|240,0", false},
        {"0.0,0|0,120|240,120|240,0|0,0", false},
        {"120,0|240,60|120,120|0,60|120,0", false},
    };
    // Only a closed outline with upright sides counts as a rectangle. The fourth row returns to
    // its first corner but writes it differently, and the fifth is a diamond. Even so, each has
    // the same bounds: 360,480 becomes (30, 40), and 240 by 120 becomes 20 by 10.
    for (const auto& [points, isBox] : outlines) {
        SCOPED_TRACE(points);
        EXPECT_EQ(isRectangle(points.split('|')), isBox);
        EXPECT_EQ(booth(points).value().outline.boundingRect(), QRectF(30, 40, 20, 10));
    }
}

TEST(BoothGeometry, WhatIsEmptyMalformedOrAbsurdIsSkipped)
{
    for (const char* points : {"", "0,0|240,0", "0,0|0,120|0,120|0,0|0,0", "0,0|6,0|6,120", "0,0|240|0,120",
                               "0,0|x,0|0,120", "0,0|1,2,3|0,120", "0,0|nan,0|0,120", "0,0|1e12,0|0,120"})
        EXPECT_FALSE(booth(points)) << points;
    for (const char* start : {"", "5", "a,b", "inf,0", "0,-1e30"})
        EXPECT_FALSE(booth(Box, start)) << start;
    for (const char* rotate : {"left", "nan", "1e9"})
        EXPECT_FALSE(booth(Box, "0,0", rotate)) << rotate;
    EXPECT_FALSE(booth(Box, "0,0", "0", "area"));
    EXPECT_TRUE(booth(Box, "0,0", "0", "room"));
}

TEST(BoothGeometry, APointHitsTheTopmostBoothThatIsDrawnThere)
{
    // The last booth covers x 15 to 35 and overlaps the L, so (18, 5) hits index 2, the later of
    // the two. (15, 15) lies in the gap of the L and hits nothing. The middle booth is turned by
    // -30, which raises its far end: (116, 94) is on it, while (118, 108) would be only if it were
    // not turned.
    const Booths booths{*booth(Ell, "0,0"), *booth(Box, "1200,1200", "-30"), *booth(Box, "180,0")};
    const std::pair<QPointF, int> hits[]{{{5, 15}, 0},   {{15, 15}, -1},   {{18, 5}, 2},
                                         {{116, 94}, 1}, {{118, 108}, -1}, {{101, 108}, -1}};
    for (const auto& [point, index] : hits)
        EXPECT_EQ(boothAt(booths, point), index) << point.x() << ',' << point.y();
    for (qsizetype index = 0; index < booths.size(); ++index)
        EXPECT_EQ(boothAt(booths, booths[index].centre()), index);
}

TEST(BoothGeometry, TrianglesCoverAnOutlineExactly)
{
    // The L covers 240 × 240 − 120 × 120 = 43200, which is 300 after dividing by 144. The next
    // outline crosses itself at (5, 5) and leaves two triangles of 25 each, and the last is a mere
    // line.
    EXPECT_NEAR(areaOf(filledShape(booth(Ell)->outline, Qt::red)), 300, 0.1);
    EXPECT_NEAR(areaOf(filledShape({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, Qt::red)), 50, 0.1);
    EXPECT_EQ(areaOf(filledShape({{0, 0}, {5, 5}, {10, 10}}, Qt::red)), 0);
}

TEST(PlanPose, APictureIsFittedByItsTighterSideAndLeavesRoomForACallout)
{
    const auto fitted = [](QSizeF picture, qreal headroom) {
        return fittedPose(picture, {0, 88, 640, 1000}, headroom)
            .transform(picture)
            .mapRect(QRectF({}, picture));
    };
    // The width decides here: 640 / 2000 makes the plan 480 high, with 260 to spare above and
    // below. A callout of 200 fits into that, so asking for room changes nothing.
    EXPECT_EQ(fitted({2000, 1500}, 0), QRectF(0, 88 + 260, 640, 480));
    EXPECT_EQ(fitted({2000, 1500}, 200), QRectF(0, 88 + 260, 640, 480));
    EXPECT_EQ(fitted({800, 2000}, 0), QRectF(120, 88, 400, 1000));
    // Without a callout this plan would be 444 by 1000. It gives up 100 of its height, not the
    // full 200 asked for, and sits at the bottom.
    EXPECT_EQ(fitted({800, 1800}, 200), QRectF(120, 88 + 100, 400, 900));
}

TEST(PlanPose, APinchStaysWithinLimitsThatNeverTrapALargeHall)
{
    const struct
    {
        qreal fitted, from, factor, to;
    } pinches[]{{0.5, 0.3, 2.0 / 3, 0.3}, {0.5, 80, 1.5, 100},  {0.5, 1, 0.5, 0.5},
                {0.1, 0.1, 1.05, 0.105},  {0.1, 0.2, 0.5, 0.1}, {0.1, 0.1, 0.5, 0.1}};
    // The second line is also turned by a right angle, so the scale must follow the lengths alone.
    // 80 × 1.5 stops at 100 and 0.3 × 2/3 stays at 0.3, but a hall fitted at 0.1 may go down to
    // 0.1.
    for (const auto& [fitted, from, factor, to] : pinches)
        EXPECT_NEAR(pinchedPose({.scale = from}, {0, 0, 90, 0}, {0, 0, 0, 90 * factor}, fitted).scale, to,
                    1e-9);
}

TEST(BoothLabels, TheirSizeFollowsTheBoothOnTheScreen)
{
    const Booth foods = *booth("0,0|120,0|120,72|0,72|0,0");
    EXPECT_THAT(foods.label, testing::ElementsAre("120", "Blue", "Ocean", "Foods"));

    LabelFit fit;
    const struct
    {
        qreal scale;
        bool isShown;
        qreal size;
    } zooms[]{{10, true, 10.23}, {9, false, 0},  {40, true, 30},
              {80, true, 60},    {35, true, 30}, {350, true, 300}};
    for (const auto& [scale, isShown, size] : zooms) {
        // Each fit starts from the one before it. After 80, a scale of 35 gives 30 rather than the
        // 26.25 that would be in proportion to 30 at 40.
        fit = refitted(fit, foods, scale);
        EXPECT_EQ(fit.isShown, isShown) << scale;
        EXPECT_NEAR(isShown ? fit.sizeAt(scale) : 0, size, 0.01) << scale;
    }
}

TEST(BoothLabels, TheirCharactersAreCountedAsTheyAreSeen)
{
    // The accent is a separate code point, the tree takes two UTF-16 units and the flag four, yet
    // each word is seen as four characters and must be sized like "Cafe".
    for (const QString seen : {"Cafe\u0301", "Caf🌲", "Caf🇳🇴"})
        EXPECT_EQ(labelSize({"12", seen}, {120, 720}), labelSize({"12", "Cafe"}, {120, 720}))
            << seen.toStdString();
}

TEST(BoothLabels, OneIsInViewOnlyByACorner)
{
    const Booth box = *booth(Box, "0,0");
    const QRectF screen(0, 0, 640, 1136);
    // The box is 20 by 10, so the first shift leaves just its corner at (1, 1) on the screen. The
    // second puts its right side exactly on the edge, which is not enough, and the third covers
    // the screen with every corner outside it.
    EXPECT_TRUE(inViewableArea(box, QTransform::fromTranslate(-19, -9), screen));
    EXPECT_FALSE(inViewableArea(box, QTransform::fromTranslate(-20, 5), screen));
    EXPECT_FALSE(inViewableArea(box, QTransform::fromTranslate(-1, -1).scale(200, 200), screen));
}

TEST(Route, ItArchesTowardsTheTopWhicheverWayItRunsAndEndsAtThePlansEdge)
{
    // The arch rises by a tenth of the distance, 20 for 200, whichever end comes first. A route
    // straight down has no sideways bend and keeps its length of 300.
    EXPECT_EQ(routeBetween({0, 500}, {200, 500}).boundingRect(), QRectF(0, 480, 200, 20));
    EXPECT_EQ(routeBetween({200, 500}, {0, 500}).boundingRect(), QRectF(0, 480, 200, 20));
    EXPECT_NEAR(routeBetween({50, 100}, {50, 400}).length(), 300, 0.1);

    PlanMarks marks;
    marks.showRoute({20, 20}, {1020, 20}, 0);
    const Shape route = marks.line()->drawing().shapes.value(0);
    // At a tenth of 1000 the arch would reach 80 above the plan, so it is held at the top edge
    // instead.
    EXPECT_NEAR(route.outline.boundingRect().top(), 0, 0.01);
    EXPECT_NEAR(areaOf(route), 1200, 150);
}
