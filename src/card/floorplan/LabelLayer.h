#pragma once

#include "card/floorplan/Lettering.h"

#include <QQuickItem>

/// Shows the labels of a plan in one batch. Its coordinates are the sheet's.
class LabelLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Lettering lettering MEMBER m_lettering NOTIFY letteringChanged)

public:
    explicit LabelLayer(QQuickItem* parent = nullptr);

signals:
    void letteringChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    Lettering m_lettering;
};
