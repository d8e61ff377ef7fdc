/*
 * Works out where a hall picture lies: fitted to an area, or moved and scaled by a pinch.
 */
#include "card/floorplan/Pose.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal MinScale = 0.25;
constexpr qreal MaxScale = 100;

qreal scaleToFit(QSizeF size, const QRectF& area)
{
    return std::min(area.width() / size.width(), area.height() / size.height());
}

} // namespace

QTransform Pose::transform(QSizeF picture) const
{
    // The steps apply to a point in reverse: the picture's middle goes to the origin, then it is
    // scaled, turned and moved to the centre.
    return QTransform::fromTranslate(centre.x(), centre.y())
        .rotate(angle)
        .scale(scale, scale)
        .translate(-picture.width() / 2, -picture.height() / 2);
}

Pose fittedPose(QSizeF picture, const QRectF& area, qreal headroom)
{
    const qreal scale = scaleToFit(picture + QSizeF(0, headroom), area);
    // A 100 by 100 picture with headroom 100 in a 200 by 200 area gets scale 1 and centre y 150,
    // not 100.
    const qreal highest = area.top() + (headroom + picture.height() / 2) * scale;
    return {.centre = {area.center().x(), std::max(area.center().y(), highest)}, .scale = scale};
}

Pose pinchedPose(const Pose& pose, const QLineF& before, const QLineF& after, qreal fittedScale)
{
    const qreal factor = before.length() > 0 ? after.length() / before.length() : 1;
    const qreal wanted = pose.scale * factor;
    // With a fitted scale of 0.2 the limit is 0.18. A refused pinch still moves the plan.
    const bool isTooSmall = factor < 1 && wanted <= std::min(MinScale, fittedScale * 0.9);
    const qreal scale = isTooSmall ? pose.scale : std::min(wanted, MaxScale);
    return {.centre = after.center() + (pose.centre - before.center()) * scale / pose.scale,
            .scale = scale,
            .angle = pose.angle};
}

qreal snapshotScaleFor(QSizeF picture, qreal scale)
{
    constexpr qreal longestSide = 2048;
    // The next power of two: 3 becomes 4.
    const qreal step = std::exp2(std::ceil(std::log2(scale)));
    return std::max(picture.width(), picture.height()) * step <= longestSide ? step : 0;
}
