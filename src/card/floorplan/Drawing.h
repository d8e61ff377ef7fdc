#pragma once

#include <QColor>
#include <QObject>
#include <QPolygonF>
#include <QtQml/qqmlregistration.h>

class QPainterPath;

/// A filled outline, cut into triangles.
struct Shape
{
    QPolygonF outline;
    QPolygonF vertices;
    /// Three of the vertices for each triangle.
    QList<quint32> indices;
    QColor color;
};

/// Shapes on a sheet, from the bottom up.
struct Drawing
{
    Q_GADGET
    QML_VALUE_TYPE(sheetDrawing)

public:
    QList<Shape> shapes;

    /// A drawing equals its copies, until one of them is changed.
    bool operator==(const Drawing& other) const { return shapes.constData() == other.shapes.constData(); }
};

/// The shape of any outline.
Shape filledShape(const QPolygonF& outline, const QColor& color);
/// The shape of the four corners of a rectangle, turned or not; far quicker to make.
Shape rectangleShape(const QPolygonF& corners, const QColor& color);
/// The shape of a line with round ends, without what lies outside \a clip.
Shape strokedShape(const QPainterPath& line, qreal width, const QColor& color, const QRectF& clip = {});
