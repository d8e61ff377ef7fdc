#pragma once

#include <QImage>
#include <QPainter>

/// A picture being painted, with the strokes that all of the show's pictures share.
class Canvas
{
public:
    Canvas(QSize size, const QColor& ground);

    QPainter& painter() { return m_painter; }
    QRectF area() const { return m_image.rect(); }

    void panel(const QRectF& area, const QBrush& fill, qreal radius = 0, const QPen& edge = Qt::NoPen);
    void oval(const QRectF& area, const QBrush& fill);
    void disc(QPointF centre, qreal radius, const QBrush& fill);
    /// Wraps the text, and makes it smaller than `size` where it would not fit.
    void text(const QRectF& area, const QString& text, int size, const QColor& colour,
              Qt::Alignment alignment = Qt::AlignCenter, QFont::Weight weight = QFont::Bold);
    /// Draws a silhouette of the motifs folder into a square.
    void motif(const QRectF& square, const QString& name, const QColor& colour);

    QImage finish();

private:
    QImage m_image;
    QPainter m_painter;
};

QRectF squareAround(QPointF centre, qreal side);
