#pragma once

#include <QLineF>
#include <QObject>
#include <QRectF>
#include <QTransform>
#include <QtQml/qqmlregistration.h>

/// How a hall picture lies in the content area of a card.
struct Pose
{
    Q_GADGET
    QML_VALUE_TYPE(sheetPose)
    Q_PROPERTY(QPointF centre MEMBER centre)
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(int angle MEMBER angle)

public:
    /// Where the middle of the picture is.
    QPointF centre;
    double scale = 1;
    /// In degrees, clockwise about the centre.
    int angle = 0;

    /// From the sheet units of a picture of that size to the content area.
    QTransform transform(QSizeF picture) const;

    bool operator==(const Pose&) const = default;
};

/// The pose in which \a picture fills \a area. It leaves \a headroom sheet units free above the picture.
Pose fittedPose(QSizeF picture, const QRectF& area, qreal headroom = 0);

/// The pose after two fingers have moved from the ends of one line to those of another: what lay between
/// them follows them. A plan whose \a fittedScale is very small can still be pinched back to it.
Pose pinchedPose(const Pose& pose, const QLineF& before, const QLineF& after, qreal fittedScale);

/// The scale at which a snapshot of the whole picture is sharp enough to stand in for it at \a scale; 0 if
/// that would be too large. It changes in steps, so that a pinch seldom needs a new snapshot.
qreal snapshotScaleFor(QSizeF picture, qreal scale);
