#pragma once

#include <QEventPoint>
#include <QList>
#include <QObject>
#include <QPointF>

#include <optional>

class QMouseEvent;
class QPointingDevice;
class QWheelEvent;
class QWindow;

/// Turns the mouse into a finger, so that the guide sees on a desktop the touches it sees on a phone.
///
/// With multi-touch simulated, Ctrl adds a second finger that mirrors the first, and a turn of the
/// wheel over nothing that scrolls up and down is a short pinch.
class MouseFingers : public QObject
{
public:
    MouseFingers(QWindow& window, bool simulatesMultitouch);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void follow(const QMouseEvent& mouse);
    void scrollOrPinch(QWheelEvent& wheel);
    /// The first \a resting fingers stay as they are.
    void touch(const QList<QPointF>& fingers, QEventPoint::State state, int resting = 0);

    QWindow& m_window;
    bool m_simulatesMultitouch;
    QPointingDevice* m_touchScreen;
    bool m_isDown = false;
    /// The point in which the second finger mirrors the first, during a Ctrl-drag.
    std::optional<QPointF> m_mirror;
};
