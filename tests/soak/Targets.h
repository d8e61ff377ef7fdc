#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QQuickWindow;

/// Something on the screen that answers a touch.
struct Target
{
    /// What it says, or else what it is.
    QString name;
    QRectF place;
};

QList<Target> targetsOn(QQuickWindow& window);
