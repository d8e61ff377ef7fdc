#include "platform/desktop/MouseFingers.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>

namespace {

/// From the middle of a simulated pinch to its first finger. It is upright, so that no pinch pages the deck.
constexpr QPointF PinchReach(0, 80);

using Delivery = QWindowSystemInterface::SynchronousDelivery;

/// Whether something that scrolls up and down lies under \a point, even if it can go no further that way.
bool isOverScroller(const QQuickItem& item, QPointF point)
{
    if (!item.isVisible())
        return false;
    const bool isInside = item.contains(item.mapFromScene(point));
    if (item.clip() && !isInside)
        return false;
    if (isInside && item.inherits("QQuickFlickable") && item.property("interactive").toBool()
        && item.property("contentHeight").toReal() > item.height())
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children,
                               [point](const QQuickItem* child) { return isOverScroller(*child, point); });
}

} // namespace

MouseFingers::MouseFingers(QWindow& window, bool simulatesMultitouch)
    : m_window(window)
    , m_simulatesMultitouch(simulatesMultitouch)
    , m_touchScreen(new QPointingDevice("mouse fingers", 0x6d66, QInputDevice::DeviceType::TouchScreen,
                                        QPointingDevice::PointerType::Finger,
                                        QInputDevice::Capability::Position, 3, 0, {}, {}, this))
{
    QWindowSystemInterface::registerInputDevice(m_touchScreen);
    // Filters of the window itself run newest first, and Qt Quick's pop-ups install one that delivers the
    // mouse as it is. The application's filters run before all of them.
    QCoreApplication::instance()->installEventFilter(this);
}

bool MouseFingers::eventFilter(QObject* watched, QEvent* event)
{
    // Events that the program sends itself, such as a wheel passed on below, stay as they are.
    if (watched != &m_window || !event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->deviceType() == QInputDevice::DeviceType::TouchScreen)
            return false;
        follow(*mouse);
        return true;
    }
    case QEvent::Wheel:
        if (m_isDown || !m_simulatesMultitouch)
            return false;
        scrollOrPinch(*static_cast<QWheelEvent*>(event));
        return true;
    default:
        return false;
    }
}

void MouseFingers::follow(const QMouseEvent& mouse)
{
    const bool wasDown = std::exchange(m_isDown, mouse.buttons().testFlag(Qt::LeftButton));
    if (!wasDown && !m_isDown)
        return;
    if (!wasDown) {
        m_mirror.reset();
        if (m_simulatesMultitouch && mouse.modifiers().testFlag(Qt::ControlModifier))
            m_mirror = mouse.position() - PinchReach;
    } else if (m_isDown && mouse.type() != QEvent::MouseMove) {
        return;
    }

    QList fingers{mouse.position()};
    if (m_mirror)
        fingers.append(2 * *m_mirror - mouse.position());
    touch(fingers, !wasDown ? QEventPoint::Pressed : m_isDown ? QEventPoint::Updated : QEventPoint::Released);
}

void MouseFingers::scrollOrPinch(QWheelEvent& wheel)
{
    QCoreApplication::sendEvent(&m_window, &wheel);
    // A scroller refuses a turn at its end, and one that comes too soon after the last. Pinched instead, it
    // would take the fingers for a drag that their cancel never ends, and stay where they left it.
    const auto* scene = qobject_cast<QQuickWindow*>(&m_window);
    if (wheel.isAccepted() || wheel.angleDelta().y() == 0
        || (scene && isOverScroller(*scene->contentItem(), wheel.position())))
        return;

    constexpr double zoomPerNotch = 1.25;
    const double zoom =
        std::pow(zoomPerNotch, wheel.angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep));
    const auto fingers = [centre = wheel.position()](QPointF reach) {
        return QList{centre + reach, centre - reach};
    };
    touch(fingers(PinchReach), QEventPoint::Pressed);
    const QList spread = fingers(PinchReach * zoom);
    touch(spread, QEventPoint::Updated);
    // Qt Quick holds a move back until the next frame, unless a further finger comes down.
    touch({spread[0], spread[1], spread[0]}, QEventPoint::Pressed, 2);
    // Lifting the fingers would press whatever buttons lie under them.
    QWindowSystemInterface::handleTouchCancelEvent<Delivery>(&m_window, m_touchScreen);
}

void MouseFingers::touch(const QList<QPointF>& fingers, QEventPoint::State state, int resting)
{
    QList<QWindowSystemInterface::TouchPoint> points;
    for (const QPointF finger : fingers) {
        QWindowSystemInterface::TouchPoint point;
        point.id = static_cast<int>(points.size());
        point.state = point.id < resting ? QEventPoint::Stationary : state;
        point.pressure = state == QEventPoint::Released ? 0 : 1;
        point.area = QRectF(m_window.mapToGlobal(finger), QSizeF(0, 0));
        points.append(point);
    }
    QWindowSystemInterface::handleTouchEvent<Delivery>(&m_window, m_touchScreen, points);
}
