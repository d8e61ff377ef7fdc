#pragma once

#include "card/floorplan/Booth.h"

/// How large the label of one booth is. Between two fittings it zooms with the sheet.
struct LabelFit
{
    /// In screen pixels, while the sheet is at `scale`.
    qreal size = 12;
    qreal scale = 1;
    bool isShown = true;
    bool isFitted = false;

    qreal sizeAt(qreal sheetScale) const { return size * sheetScale / scale; }
    bool operator==(const LabelFit&) const = default;
};

/// The size in pixels at which \a lines fill a box of the screen.
qreal labelSize(const QStringList& lines, QSizeF box);

/// Whether a corner of the booth's label is on the screen.
bool inViewableArea(const Booth& booth, const QTransform& sheetToScreen, const QRectF& screen);

/// What becomes of the label of a booth in view when a touch ends with the sheet at \a scale.
LabelFit refitted(LabelFit fit, const Booth& booth, qreal scale);
