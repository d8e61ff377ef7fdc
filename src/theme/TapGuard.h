#pragma once

#include <QObject>

#include <set>
#include <utility>
#include <vector>

class QPointerEvent;
class QPointingDevice;
class QQuickItem;
class QQuickWindow;

/// Keeps a finger that has moved farther than the platform's drag distance from where it came down from
/// clicking anything in a window.
///
/// A button, a list row or a mouse area clicks on a release inside itself, wherever the finger went in
/// between, and a vertical list never takes a sideways swipe from its row. So a finger that has wandered is
/// taken from such a control as it is lifted, as a list takes it for a scroll. Until then the control keeps
/// it, so that a list or the deck can still take it over; and a control that keeps its grab on purpose, as a
/// slider does while it is dragged, is left alone.
///
/// It watches the touches as the window receives them, before Qt Quick holds moves back for the next frame,
/// and the release as the control receives it, after the moves held back have been delivered.
class TapGuard : public QObject
{
public:
    explicit TapGuard(QQuickWindow& window);

private:
    using Finger = std::pair<const QPointingDevice*, int>;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void follow(const QPointerEvent& touch);
    /// Takes the fingers that have wandered from \a control, if they are lifted now; true if it took any.
    bool takeWanderers(QQuickItem& control, QPointerEvent& release);

    QQuickWindow& m_window;
    std::set<Finger> m_wandered;
    /// Lifted with the last touch, and forgotten with the next.
    std::vector<Finger> m_lifted;
};
