/*
 * Turns touch events into pans, pinches and taps. Moves are handled before presses and releases,
 * so a finger being lifted still counts in its last move, and a new one does not make the plan
 * jump.
 */
#include "card/floorplan/TouchSheet.h"

namespace {

constexpr int TapMs = 250;
/// In screen pixels, across and down.
constexpr qreal TapSlack = 20;

} // namespace

TouchSheet::TouchSheet(QQuickItem* parent)
    : QQuickItem(parent)
    , m_tapTime(TapMs)
{
    setAcceptTouchEvents(true);
}

void TouchSheet::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        touchUngrabEvent();
        return;
    }
    follow(event->points());
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed)
            press(point);
        else if (point.state() == QEventPoint::Released)
            release(point);
    }
}

void TouchSheet::touchUngrabEvent()
{
    m_tapTime.stop();
    // The fingers are forgotten before the signal goes out, and without any there is no signal.
    if (!std::exchange(m_fingers, {}).isEmpty())
        emit touchEnded();
}

void TouchSheet::follow(const QList<QEventPoint>& points)
{
    const Fingers before = m_fingers;
    for (const QEventPoint& point : points) {
        if (point.state() != QEventPoint::Pressed && m_fingers.contains(point.id()))
            m_fingers[point.id()] = point.position();
    }
    if (m_fingers == before)
        return;

    // Three or more fingers move nothing.
    if (m_fingers.size() == 1)
        emit panned(m_fingers.first() - before.first());
    else if (m_fingers.size() == 2)
        emit pinched(before.first(), before.last(), m_fingers.first(), m_fingers.last());
}

void TouchSheet::press(const QEventPoint& point)
{
    m_fingers.insert(point.id(), point.position());
    m_tapStart = point.position();
    // A second finger stops the clock for good, so lifting either one is no tap.
    m_tapTime.stop();
    if (m_fingers.size() == 1)
        m_tapTime.start();
}

void TouchSheet::release(const QEventPoint& point)
{
    m_fingers.remove(point.id());
    const QPointF movement = point.position() - m_tapStart;
    // Both axes count separately: 19 across and 19 down within the time is still a tap.
    const bool isTap = m_tapTime.state() == QAbstractAnimation::Running && std::abs(movement.x()) < TapSlack
                       && std::abs(movement.y()) < TapSlack;
    m_tapTime.stop();
    if (isTap)
        emit tapped(point.position());
    // Sent for each finger lifted, even while others stay down, and after the tap.
    emit touchEnded();
}
