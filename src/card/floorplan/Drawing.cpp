/*
 * Makes shapes out of outlines: a rectangle gets two fixed triangles, any other outline goes
 * through Qt's triangulator, and a line is first widened into an outline that then takes the same
 * way.
 */
#include "card/floorplan/Drawing.h"

#include <QPainterPath>
#include <QTransform>
#include <QtGui/private/qtriangulator_p.h>

Shape filledShape(const QPolygonF& outline, const QColor& color)
{
    const QRectF bounds = outline.boundingRect();
    // An outline without area becomes a shape without triangles, which also keeps the divisions
    // below from meeting zero.
    if (bounds.isEmpty())
        return {};

    // The triangulator works on a grid of limited size, which the outline is stretched to fill.
    constexpr qreal grid = 16384;
    // The shift applies first, then the scale: in an outline 100 wide that starts at 20, an x of
    // 70 goes to 50 and then to 8192.
    const QTransform toGrid = QTransform::fromScale(grid / bounds.width(), grid / bounds.height())
                                  .translate(-bounds.x(), -bounds.y());
    QPainterPath path;
    path.addPolygon(toGrid.map(outline));
    const QTriangleSet triangles = qTriangulate(path);

    Shape shape{.outline = outline, .color = color};
    const QTransform fromGrid = toGrid.inverted();
    for (qsizetype index = 0; index + 1 < triangles.vertices.size(); index += 2)
        shape.vertices.append(
            fromGrid.map(QPointF(triangles.vertices[index], triangles.vertices[index + 1])));
    const auto* indices = static_cast<const quint32*>(triangles.indices.data());
    shape.indices = {indices, indices + triangles.indices.size()};
    return shape;
}

Shape rectangleShape(const QPolygonF& corners, const QColor& color)
{
    // The corners have to come in order round the rectangle; the triangles share the diagonal from
    // 1 to 3.
    static const QList<quint32> twoTriangles{0, 1, 3, 1, 2, 3};
    return {corners, corners, twoTriangles, color};
}

Shape strokedShape(const QPainterPath& line, qreal width, const QColor& color, const QRectF& clip)
{
    // Curves are cut into straight pieces at this magnification, so that they stay round when zoomed.
    constexpr qreal detail = 16;
    const QTransform magnified = QTransform::fromScale(detail, detail);

    QPainterPathStroker stroker;
    stroker.setWidth(width * detail);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath stroke = stroker.createStroke(magnified.map(line)).simplified();
    if (clip.isValid()) {
        QPainterPath window;
        window.addRect(magnified.mapRect(clip));
        stroke &= window;
    }
    return filledShape(magnified.inverted().map(stroke.toFillPolygon()), color);
}
