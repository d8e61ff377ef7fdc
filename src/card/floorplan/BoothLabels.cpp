/*
 * Finds the text size at which a label fills its booth on the screen, and decides whether an
 * earlier fit still serves after a change of scale. The size follows from the booth's label box
 * and its lines, within fixed limits.
 */
#include "card/floorplan/BoothLabels.h"

#include "globals/Text.h"

#include <algorithm>

namespace {

// In screen pixels.
constexpr qreal MinSize = 10;
constexpr qreal MaxSize = 30;
constexpr qreal HugeBooth = 2000;

} // namespace

qreal labelSize(const QStringList& lines, QSizeF box)
{
    // Starts at 1, so that empty lines don't lead to a division by zero.
    qsizetype chars = 1;
    for (const QString& line : lines)
        chars = std::max(chars, characterCount(line));
    const qreal lineMeasure = lines.size() * 2.2;
    // The tighter direction wins: three lines of at most 6 characters in a box of 120 by 66 allow
    // 30 by width but 15 by height.
    return std::min(6.0 / chars * box.width() / 4, 6 / lineMeasure * box.height() / 4);
}

bool inViewableArea(const Booth& booth, const QTransform& sheetToScreen, const QRectF& screen)
{
    const QRectF box = sheetToScreen.mapRect(booth.placement.mapRect(booth.labelBox));
    const auto isAcross = [&](qreal x) { return x > screen.left() && x < screen.right(); };
    const auto isDown = [&](qreal y) { return y > screen.top() && y < screen.bottom(); };
    // At least one upright and one level edge must lie strictly within the screen.
    return (isAcross(box.left()) || isAcross(box.right())) && (isDown(box.top()) || isDown(box.bottom()));
}

LabelFit refitted(LabelFit fit, const Booth& booth, qreal scale)
{
    const QSizeF box = booth.labelBox.size() * scale;
    // The cap makes the size exactly equal from one large scale to the next, which the comparison
    // below relies on.
    const qreal size = std::min(labelSize(booth.label, box), MaxSize);
    fit.isShown = size >= MinSize;

    // A label of the largest size goes on growing with its booth, but never shrinks below that size.
    const bool isKept = size == fit.size && scale >= fit.scale;
    // A label that is hidden, kept or in a huge booth retains its earlier size and scale; only its
    // visibility is updated.
    if (!fit.isShown || isKept || box.width() >= HugeBooth || box.height() >= HugeBooth)
        return fit;
    return {.size = size, .scale = scale, .isFitted = true};
}
