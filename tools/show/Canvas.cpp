/*
 * Paints filled shapes, fitted text and coloured motifs onto one image. The constructor opens the
 * painter on the image, and finish() closes it and hands the image over, so it must come last.
 * Shapes and text set the pen, brush or font they need, since they share one painter and can't
 * rely on what an earlier stroke left.
 */
#include "Canvas.h"

#include "Files.h"

#include <QSvgRenderer>

Canvas::Canvas(QSize size, const QColor& ground)
    : m_image(size, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage holds undefined pixels until it is filled.
    m_image.fill(ground);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

void Canvas::panel(const QRectF& area, const QBrush& fill, qreal radius, const QPen& edge)
{
    m_painter.setPen(edge);
    m_painter.setBrush(fill);
    m_painter.drawRoundedRect(area, radius, radius);
}

void Canvas::oval(const QRectF& area, const QBrush& fill)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill);
    m_painter.drawEllipse(area);
}

void Canvas::disc(QPointF centre, qreal radius, const QBrush& fill)
{
    oval(squareAround(centre, 2 * radius), fill);
}

void Canvas::text(const QRectF& area, const QString& text, int size, const QColor& colour,
                  Qt::Alignment alignment, QFont::Weight weight)
{
    const int flags = alignment.toInt() | Qt::TextWordWrap;
    QFont font("Lato");
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // In whole numbers, 50 goes to 45, 40 and 36. The width is checked too, as a single long word
    // can't wrap.
    for (; size > 1; size = size * 9 / 10) {
        font.setPixelSize(size);
        const QRectF needed = QFontMetricsF(font).boundingRect(area, flags, text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    m_painter.setFont(font);
    m_painter.setPen(colour);
    m_painter.drawText(area, flags, text);
}

void Canvas::motif(const QRectF& square, const QString& name, const QColor& colour)
{
    QString drawing = readText(SHOW_SOURCE_DIR "/motifs/" + name + ".svg");
    // name() gives only red, green and blue, so an alpha in the colour has no effect.
    QSvgRenderer(drawing.replace("currentColor", colour.name()).toUtf8()).render(&m_painter, square);
}

QImage Canvas::finish()
{
    m_painter.end();
    return m_image;
}

QRectF squareAround(QPointF centre, qreal side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}
