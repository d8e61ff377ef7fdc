/*
 * Turns rows of floor plan objects into booths: it parses the texts, rejects unusable geometry,
 * scales the rest to sheet units and places it. A rectangle is rebuilt from its diagonal, other
 * shapes keep their vertices. The finished outline lies on the sheet, where hits are tested, while
 * the label box stays in the booth's own coordinates and needs the placement to reach the sheet.
 */
#include "card/floorplan/Booth.h"

#include <algorithm>
#include <cmath>

namespace {

/// No hall picture reaches further.
constexpr qreal MaxCoordinate = 32768;
// In degrees, so two full turns either way.
constexpr qreal MaxRotation = 720;
constexpr qsizetype MaxVertices = 1000;

constexpr float BoothAlpha = 0.75;

QStringView xText(QStringView point)
{
    return point.left(point.indexOf(u','));
}

QStringView yText(QStringView point)
{
    // Takes all that follows the first comma: "3,4,5" gives "4,5", which is no number and spoils
    // the point.
    return point.mid(point.indexOf(u',') + 1);
}

std::optional<qreal> numberOf(QStringView text, qreal limit)
{
    bool isNumber = false;
    const qreal number = text.toDouble(&isNumber);
    return isNumber && std::abs(number) <= limit ? std::optional(number) : std::nullopt;
}

/// Empty unless every text is a point within \a limit.
QPolygonF pointsOf(const QStringList& texts, qreal limit)
{
    QPolygonF points;
    points.reserve(texts.size());
    for (const QString& text : texts) {
        const auto x = numberOf(xText(text), limit);
        const auto y = numberOf(yText(text), limit);
        // Without a comma both halves are the whole text, so "5" would otherwise pass as the point
        // 5,5.
        if (!text.contains(u',') || !x || !y)
            return {};
        points.append({*x, *y});
    }
    return points;
}

bool isOrthogonal(QPointF a, QPointF corner, QPointF c)
{
    return QPointF::dotProduct(corner - a, corner - c) == 0;
}

bool isRectangle(const QStringList& texts, const QPolygonF& p)
{
    // Upright means that the first corner shares its x with one neighbour and its y with one.
    // Texts are compared, not numbers, so "10" and "10.0" differ.
    const auto isLevel = [&texts](auto coordinate) {
        return coordinate(texts[0]) == coordinate(texts[1]) || coordinate(texts[0]) == coordinate(texts[3]);
    };
    // The size is tested first, as the indices after it need the points to exist.
    return p.size() == 5 && isOrthogonal(p[0], p[1], p[2]) && isOrthogonal(p[1], p[2], p[3])
           && isOrthogonal(p[2], p[3], p[0]) && isLevel(xText) && isLevel(yText);
}

QPolygonF cornersOf(const QRectF& box)
{
    return {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
}

bool liesWithin(const QRectF& box, const QPolygonF& outline)
{
    // Shrunk slightly, so that a box whose sides run along the outline still counts as within it.
    const QRectF inside = box.adjusted(0.01, 0.01, -0.01, -0.01);
    return std::ranges::all_of(cornersOf(inside) << inside.center(),
                               [&](QPointF point) { return outline.containsPoint(point, Qt::OddEvenFill); })
           && std::ranges::none_of(outline, [&](QPointF vertex) { return inside.contains(vertex); });
}

/// The outline's bounds; but where their middle belongs to a neighbour, as with an L, its largest wing.
QRectF labelBoxOf(const QPolygonF& outline, QSizeF size)
{
    constexpr qsizetype mostVerticesToSearch = 16;
    const QRectF bounds({}, size);
    // The probe is the middle third of the bounds: for 90 by 60 it starts at 30,20 and measures 30
    // by 20. The vertex limit bounds the search below, which tries every pair.
    if (outline.size() > mostVerticesToSearch || liesWithin({bounds.center() * 2 / 3, size / 3}, outline))
        return bounds;

    QRectF wing;
    for (const QPointF a : outline) {
        for (const QPointF b : outline) {
            // Two vertices serve as opposite corners. For the L 0,0 30,0 30,10 10,10 10,40 0,40
            // the wing of 30 by 10 is found first, then replaced by the larger one of 10 by 40.
            const QRectF box = QRectF(a, b).normalized();
            if (box.width() * box.height() > wing.width() * wing.height() && liesWithin(box, outline))
                wing = box;
        }
    }
    return wing.isEmpty() ? bounds : wing;
}

QRgb multiplied(QRgb color, QRgb tint)
{
    // A channel of 255 in the tint keeps the colour's own; 189 with a tint of 86 gives 63, rounded
    // down.
    return qRgb(qRed(color) * qRed(tint) / 255, qGreen(color) * qGreen(tint) / 255,
                qBlue(color) * qBlue(tint) / 255);
}

} // namespace

QPointF Booth::top() const
{
    const QRectF bounds = outline.boundingRect();
    return {bounds.center().x(), bounds.top()};
}

QColor Booth::color(std::optional<QRgb> tint) const
{
    // The planner's green is a tint on a rectangle, and the fill itself of any other shape.
    const QRgb fill = inPlanner && !isRectangle ? BoothColor::Planner : BoothColor::Plain;
    // A given tint replaces the planner's on a rectangle; on another shape in the planner it
    // multiplies the green fill.
    if (!tint && inPlanner && isRectangle)
        tint = BoothColor::Planner;

    QColor color(tint ? multiplied(fill, *tint) : fill);
    color.setAlphaF(BoothAlpha);
    return color;
}

bool isRectangle(const QStringList& vertices)
{
    // The unit isn't known here. The squared limit admits whatever boothOf() admits for units down
    // to 1/32768.
    return isRectangle(vertices, pointsOf(vertices, MaxCoordinate * MaxCoordinate));
}

std::optional<Booth> boothOf(const Row& row, qreal unit)
{
    if (const QString type = row.text("ObjectType"); type != u"booth" && type != u"room")
        return {};

    const QStringList vertices = row.text("Points").split(u'|', Qt::SkipEmptyParts);
    // Dividing by the unit applies the limit to the scaled lengths: with a unit of 2, texts may
    // reach 16384.
    const QPolygonF points = pointsOf(vertices, MaxCoordinate / unit);
    const QPolygonF start = pointsOf({row.text("StartXY")}, MaxCoordinate / unit);
    // A missing rotation means 0, but one that is malformed or too large rejects the booth.
    const auto rotation = row.isFilled("Rotate") ? numberOf(row.text("Rotate"), MaxRotation) : 0;
    if (points.size() < 3 || points.size() > MaxVertices || start.isEmpty() || !rotation)
        return {};

    Booth booth{.key = row.text("Booth"),
                .label = row.text("ExhName").split(u' ', Qt::SkipEmptyParts),
                .isRectangle = isRectangle(vertices, points),
                .inPlanner = row.isFilled("regid")};
    booth.label.prepend(row.text("boothdisplay"));
    // The rotation acts on a point first, so the booth turns about its own origin and is then
    // moved to its start.
    booth.placement.translate(start[0].x() * unit, start[0].y() * unit).rotate(*rotation);

    QPolygonF outline;
    if (booth.isRectangle) {
        // Only the size counts, not where the points lie: opposite corners 2,1 and 6,4 with a unit
        // of 10 give a box of 40 by 30 at the origin.
        const QPointF diagonal = (points[2] - points[0]) * unit;
        booth.labelBox = {0, 0, std::abs(diagonal.x()), std::abs(diagonal.y())};
        outline = cornersOf(booth.labelBox);
    } else {
        outline = QTransform::fromScale(unit, unit).map(points);
        const QRectF bounds = outline.boundingRect();
        if (bounds.width() < 1 || bounds.height() < 1)
            return {};
        // An outline that starts elsewhere is cut to a box of its size at the origin: one from x =
        // -5 to 15 keeps 0 to 15. If nothing remains, the booth is rejected below.
        if (!bounds.topLeft().isNull())
            outline = outline.intersected(QRectF({}, bounds.size()));
        booth.labelBox = labelBoxOf(outline, bounds.size());
    }
    if (outline.isEmpty() || booth.labelBox.isEmpty())
        return {};
    booth.outline = booth.placement.map(outline);
    return booth;
}

qsizetype boothAt(const Booths& booths, QPointF point)
{
    // Searched from the end, as later booths lie on top. Of three booths the last gives 3 - 0 - 1
    // = 2, and no match gives 0 - 1 = -1.
    const auto found = std::find_if(booths.rbegin(), booths.rend(), [point](const Booth& booth) {
        return booth.outline.containsPoint(point, Qt::OddEvenFill);
    });
    return booths.rend() - found - 1;
}
