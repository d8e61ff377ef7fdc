#pragma once

#include "models/Row.h"

#include <QColor>
#include <QPolygonF>
#include <QTransform>

#include <optional>

namespace BoothColor {
inline constexpr QRgb Plain = 0xBDBCAB;
inline constexpr QRgb Planner = 0x56B95D;
inline constexpr QRgb Origin = 0x56B95D;
inline constexpr QRgb Highlight = 0xFF353A;
} // namespace BoothColor

/// A booth or room of a floor plan. Lengths are sheet units: pixels of the hall picture.
struct Booth
{
    QString key;
    /// The lines of its label: its number, then its occupant's name, one word a line.
    QStringList label;
    /// From the booth's own coordinates to the sheet's.
    QTransform placement;
    /// Where the label stands, in the booth's own coordinates.
    QRectF labelBox;
    /// On the sheet.
    QPolygonF outline;
    bool isRectangle = false;
    bool inPlanner = false;

    QPointF centre() const { return placement.map(labelBox.center()); }
    /// The middle of the top edge of its bounds.
    QPointF top() const;
    QColor color(std::optional<QRgb> tint = {}) const;
};

using Booths = QList<Booth>;

/// Whether an outline of these "x,y" texts is a closed, upright rectangle.
bool isRectangle(const QStringList& vertices);

/// The booth of a row whose lengths are \a unit sheet units each. None for another kind of object, and for
/// one whose geometry is empty, malformed or absurd.
std::optional<Booth> boothOf(const Row& row, qreal unit);

/// The index of the topmost booth drawn at \a point, or -1.
qsizetype boothAt(const Booths& booths, QPointF point);
