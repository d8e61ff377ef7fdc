#pragma once

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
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
/// A control that takes the keyboard as it is pressed gives it back to what held it before when its finger is
/// taken, or when a list or the deck takes the finger over, so that the keys do after a swipe what they did
/// before it. A control that keeps its finger to the end, as a dragged slider does, keeps the keyboard too.
///
/// A text field or text area would take the keyboard and move its caret as it is pressed. So it hears of its
/// press only as the finger is lifted without having wandered, and of a swipe nothing at all; a list that
/// takes the finger over still sees the press as it comes.
///
/// It watches the touches as the window receives them, before Qt Quick holds moves back for the next frame,
/// and the release as the control receives it, after the moves held back have been delivered.
class TapGuard : public QObject
{
public:
    explicit TapGuard(QQuickWindow& window);

private:
    using Finger = std::pair<const QPointingDevice*, int>;

    /// Where the keyboard was as a finger came down, and where its press put it.
    struct Focus
    {
        QPointer<QQuickItem> before;
        QPointer<QQuickItem> taken;
        /// Whether the press has been delivered, and so where it put the keyboard is known.
        bool isPressDelivered = false;
    };

    /// The press of a finger on a text input, which it has not heard of yet.
    struct HeldPress
    {
        QPointer<QQuickItem> input;
        std::unique_ptr<QPointerEvent> press;
        /// The second press of a double tap comes with one of these.
        std::unique_ptr<QPointerEvent> doubleClick = {};
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void follow(const QPointerEvent& touch);
    /// Keeps the press of a finger from \a input until the finger is lifted, and then only if it is a tap;
    /// true if \a input is not to hear of \a event now.
    bool holdPress(QQuickItem& input, QPointerEvent& event);
    /// Takes the fingers that have wandered from \a control, if they are lifted now; true if it took any.
    bool takeWanderers(QQuickItem& control, QPointerEvent& release);
    /// Gives the keyboard back if the press of a finger that has wandered took it, and it does not stay with
    /// the item that the finger is lifted from.
    void giveFocusBack(const Focus& focus, const QObject* grabber);

    QQuickWindow& m_window;
    std::set<Finger> m_wandered;
    /// Lifted with the last touch, and forgotten with the next.
    std::vector<Finger> m_lifted;
    std::map<Finger, Focus> m_focus;
    std::map<Finger, HeldPress> m_held;
    bool m_isReplaying = false;
};
