/*
 * Paints booth labels in screen pixels, so that text is rendered at the size at which it is seen.
 * paintLabels() first picks the booths and groups them by type size, then sets their labels to
 * learn which patches they cover, and only then makes a picture just large enough for those
 * patches. The transform handed out with it leads from the picture back to the sheet.
 */
#include "card/floorplan/Lettering.h"

#include "theme/Faces.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <map>

namespace {

/// Smaller type is no more than a smudge.
constexpr int SmallestType = 4;
/// How far beyond the screen a label is painted, so that a pan does not bring in half of one.
constexpr int Margin = 256;

/// A label as it is set on the screen.
struct SetLabel
{
    QStringList lines;
    /// Its origin is the middle of the label, and its unit a pixel.
    QTransform toScreen;
    QRectF bounds;
};

// Measuring and painting both use this font, so the widths agree. Subpixel smoothing needs a known
// background, and the picture is transparent.
QFont labelFont(int size)
{
    QFont font = faceFont(Face::Regular, size);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QSizeF sizeOf(const QStringList& lines, const QFontMetricsF& metrics)
{
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, lines.size() * metrics.height()};
}

SetLabel setLabel(const Booth& booth, const LabelFit& fit, const QTransform& sheetToScreen, qreal scale,
                  const QFontMetricsF& metrics)
{
    // The label box in screen pixels, to compare with the font's metrics.
    const QSizeF box = booth.labelBox.size() * scale;
    SetLabel label{booth.label, booth.placement * sheetToScreen};

    // Until it is fitted, a label that its booth cannot hold gives up the name rather than be cut off.
    const bool isTooTall = label.lines.size() * metrics.height() > box.height();
    if (!fit.isFitted && (isTooTall || sizeOf(label.lines, metrics).width() > box.width()))
        label.lines.resize(1);

    const QSizeF size = sizeOf(label.lines, metrics);
    // Shrinks but never enlarges: text of 120 by 20 in a box of 90 by 40 gets min(1, 0.75, 2) =
    // 0.75.
    const qreal squeeze = std::min({1.0, box.width() / size.width(), box.height() / size.height()});
    const QPointF middle = booth.labelBox.center();
    // toScreen already enlarges by scale, so dividing by it makes the unit a pixel: at scale 2 and
    // squeeze 0.75 the factor is 0.375, which ends as 0.75 on the screen.
    label.toScreen.translate(middle.x(), middle.y()).scale(squeeze / scale, squeeze / scale);
    label.bounds = {QPointF(size.width(), size.height()) / -2, size};
    return label;
}

void paint(QPainter& painter, const SetLabel& label, QPoint pictureOrigin)
{
    const QFontMetricsF metrics(painter.font());
    painter.setTransform(label.toScreen * QTransform::fromTranslate(-pictureOrigin.x(), -pictureOrigin.y()));
    // drawText() takes the baseline, which lies one ascent below the top of the line.
    qreal baseline = label.bounds.top() + metrics.ascent();
    for (const QString& line : label.lines) {
        painter.drawText(QPointF(-metrics.horizontalAdvance(line) / 2, baseline), line);
        baseline += metrics.height();
    }
}

} // namespace

Lettering paintLabels(const Booths& booths, const QList<LabelFit>& fits, const QTransform& sheetToScreen,
                      const QRect& screen)
{
    // The determinant is the factor for areas, and turning leaves it alone: a uniform scale of 2
    // gives 4, whose root is 2.
    const qreal scale = std::sqrt(sheetToScreen.determinant());
    const QRect reach = screen.adjusted(-Margin, -Margin, Margin, Margin);

    std::map<int, QList<qsizetype>> boothsBySize;
    for (qsizetype index = 0; index < booths.size(); ++index) {
        // Whole sizes let booths share a font: 11.6 and 12.3 both become 12.
        const int size = qRound(fits[index].sizeAt(scale));
        if (fits[index].isShown && size >= SmallestType
            && sheetToScreen.mapRect(booths[index].outline.boundingRect()).intersects(reach)) {
            boothsBySize[size].append(index);
        }
    }

    Lettering lettering;
    std::map<int, QList<SetLabel>> labelsBySize;
    QRect extent;
    for (const auto& [size, indices] : boothsBySize) {
        const QFontMetricsF metrics(labelFont(size));
        for (const qsizetype index : indices) {
            const SetLabel label = setLabel(booths[index], fits[index], sheetToScreen, scale, metrics);
            // Rounded outwards, with a pixel more at each side for glyphs that overhang their
            // advance width.
            const QRect patch =
                label.toScreen.mapRect(label.bounds).toAlignedRect().adjusted(-1, 0, 1, 0) & reach;
            // The booth's outline can touch the reach while its label lies outside.
            if (patch.isEmpty())
                continue;
            labelsBySize[size].append(label);
            lettering.patches.append(patch);
            extent |= patch;
        }
    }
    if (extent.isEmpty())
        return {};

    // Patches were in screen pixels until now: with an extent from (-256, 40), one at (-200, 50)
    // moves to (56, 10).
    for (QRect& patch : lettering.patches)
        patch.translate(-extent.topLeft());
    lettering.pictureToSheet = QTransform::fromTranslate(extent.x(), extent.y()) * sheetToScreen.inverted();
    lettering.picture = QImage(extent.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents.
    lettering.picture.fill(Qt::transparent);

    QPainter painter(&lettering.picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [size, labels] : labelsBySize) {
        painter.setFont(labelFont(size));
        for (const SetLabel& label : labels)
            paint(painter, label, extent.topLeft());
    }
    // Painting must be finished before the picture is handed over.
    painter.end();
    return lettering;
}
