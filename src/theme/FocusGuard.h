#pragma once

#include <QMetaObject>
#include <QObject>

class QQuickWindow;

/// Takes the keyboard in a window from an item that goes out of sight, so that no key reaches what the
/// visitor cannot see.
///
/// Qt Quick leaves the keyboard with an item that is hidden: a picker of a tab that another has replaced, a
/// field of a deck page that has been turned or of a card that another covers. The nearest focus scope around
/// such an item that is in sight takes the keyboard back. A hidden scope in between keeps its own focus, as
/// a disabled one does, so that a text area still takes the keys when it is given the keyboard again.
class FocusGuard : public QObject
{
public:
    explicit FocusGuard(QQuickWindow& window);

private:
    /// Watches the item that has the keyboard now.
    void follow();
    void takeFromHidden();

    QQuickWindow& m_window;
    QMetaObject::Connection m_hidden;
};
