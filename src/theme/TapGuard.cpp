#include "theme/TapGuard.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointerEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

namespace {

/// The items that click on a release: every button and list row, and the mouse areas.
bool clicksOnRelease(const QQuickItem& item)
{
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickMouseArea");
}

/// The items that take the keyboard and move their caret as they are pressed. Touches reach them as a mouse.
bool isTextInput(const QQuickItem& item)
{
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

/// Whether a finger that has wandered is taken from \a item as it is lifted.
bool losesWanderers(const QQuickItem& item)
{
    return clicksOnRelease(item) && !item.keepTouchGrab() && !item.keepMouseGrab();
}

bool isTouch(const QEvent& event)
{
    return event.isPointerEvent()
           && static_cast<const QPointerEvent&>(event).pointingDevice()->type()
                  == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

TapGuard::TapGuard(QQuickWindow& window)
    : m_window(window)
{
    // The application's filters see a touch before any filter of the window, such as the one with which
    // Qt Quick's pop-ups deliver it themselves.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TapGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!isTouch(*event))
        return false;
    auto& pointer = static_cast<QPointerEvent&>(*event);
    if (watched == &m_window) {
        follow(pointer);
        return false;
    }
    auto* control = qobject_cast<QQuickItem*>(watched);
    if (!control || control->window() != &m_window)
        return false;
    return isTextInput(*control) ? holdPress(*control, pointer) : takeWanderers(*control, pointer);
}

void TapGuard::follow(const QPointerEvent& touch)
{
    for (const Finger& finger : std::exchange(m_lifted, {})) {
        m_wandered.erase(finger);
        m_held.erase(finger);
    }
    if (touch.type() == QEvent::TouchCancel) {
        const auto isOfDevice = [&](const auto& finger) { return finger.first == touch.pointingDevice(); };
        std::erase_if(m_wandered, isOfDevice);
        std::erase_if(m_focus, [&](const auto& entry) { return isOfDevice(entry.first); });
        std::erase_if(m_held, [&](const auto& entry) { return isOfDevice(entry.first); });
        return;
    }

    const int dragDistance = QGuiApplication::styleHints()->startDragDistance();
    for (const QEventPoint& point : touch.points()) {
        const Finger finger{touch.pointingDevice(), point.id()};
        if (point.state() == QEventPoint::Pressed) {
            m_wandered.erase(finger);
            m_focus[finger] = {.before = m_window.activeFocusItem()};
            continue;
        }
        // Each event of the window comes after the one before has been delivered.
        if (auto found = m_focus.find(finger); found != m_focus.end() && !found->second.isPressDelivered) {
            found->second.taken = m_window.activeFocusItem();
            found->second.isPressDelivered = true;
        }
        if (QLineF(point.globalPressPosition(), point.globalPosition()).length() > dragDistance)
            m_wandered.insert(finger);
        if (point.state() == QEventPoint::Released) {
            m_lifted.push_back(finger);
            if (const auto focus = m_focus.extract(finger); focus && m_wandered.contains(finger))
                giveFocusBack(focus.mapped(), touch.exclusiveGrabber(point));
        }
    }
}

void TapGuard::giveFocusBack(const Focus& focus, const QObject* grabber)
{
    QQuickItem* taken = focus.taken;
    if (!taken || taken == focus.before || m_window.activeFocusItem() != taken)
        return;
    if (grabber == taken && !losesWanderers(*taken))
        return;
    // Clearing it lets its focus scope have the keyboard, as that scope had when nothing in it was pressed.
    taken->setFocus(false);
    if (focus.before && m_window.activeFocusItem() != focus.before)
        focus.before->forceActiveFocus(Qt::OtherFocusReason);
}

bool TapGuard::takeWanderers(QQuickItem& control, QPointerEvent& release)
{
    if (!losesWanderers(control))
        return false;
    bool hasTaken = false;
    for (const QEventPoint& point : release.points()) {
        if (point.state() == QEventPoint::Released
            && m_wandered.contains({release.pointingDevice(), point.id()})
            && release.exclusiveGrabber(point) == &control) {
            // The control hears that it has lost the finger, as when a list takes it, and never sees it
            // lifted.
            release.setExclusiveGrabber(point, nullptr);
            hasTaken = true;
        }
    }
    return hasTaken;
}

bool TapGuard::holdPress(QQuickItem& input, QPointerEvent& event)
{
    if (m_isReplaying || event.pointCount() != 1)
        return false;
    const Finger finger{event.pointingDevice(), event.point(0).id()};
    const auto held = m_held.find(finger);
    const bool isHeld = held != m_held.end() && held->second.input == &input;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        m_held[finger] = {.input = &input, .press = std::unique_ptr<QPointerEvent>(event.clone())};
        // Accepted, the input has the finger, and a list can still take it over.
        event.setAccepted(true);
        return true;
    case QEvent::MouseButtonDblClick:
        if (isHeld)
            held->second.doubleClick.reset(event.clone());
        return isHeld;
    case QEvent::MouseMove:
        return isHeld;
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }

    if (!isHeld)
        return false;
    const HeldPress tap = std::move(m_held.extract(held).mapped());
    if (m_wandered.contains(finger))
        return true;
    // The release follows, as it would have followed the press.
    m_isReplaying = true;
    for (QPointerEvent* replayed : {tap.press.get(), tap.doubleClick.get()}) {
        if (replayed && tap.input)
            QCoreApplication::sendEvent(tap.input, replayed);
    }
    m_isReplaying = false;
    return false;
}
