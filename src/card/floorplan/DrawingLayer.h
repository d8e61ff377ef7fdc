#pragma once

#include "card/floorplan/Drawing.h"

#include <QQuickItem>

/// Shows a drawing of any number of shapes in two batches: their fills, and their slanted edges, smoothed.
class DrawingLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Drawing drawing MEMBER m_drawing NOTIFY drawingChanged)
    /// Screen pixels to one unit of the drawing.
    Q_PROPERTY(double sheetScale MEMBER m_sheetScale NOTIFY sheetScaleChanged)

public:
    explicit DrawingLayer(QQuickItem* parent = nullptr);

signals:
    void drawingChanged();
    void sheetScaleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    Drawing m_drawing;
    double m_sheetScale = 1;
};
