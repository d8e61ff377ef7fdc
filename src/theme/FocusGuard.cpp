#include "theme/FocusGuard.h"

#include <QQuickItem>
#include <QQuickWindow>

FocusGuard::FocusGuard(QQuickWindow& window)
    : m_window(window)
{
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &FocusGuard::follow);
}

void FocusGuard::follow()
{
    disconnect(m_hidden);
    const QQuickItem* focused = m_window.activeFocusItem();
    if (!focused)
        return;
    // An item hears that it is hidden also when the item that holds it is.
    m_hidden = connect(focused, &QQuickItem::visibleChanged, this, &FocusGuard::takeFromHidden);
    // The keyboard that was sent to a hidden item is taken back once that move has run its course.
    if (!focused->isVisible())
        QMetaObject::invokeMethod(this, &FocusGuard::takeFromHidden, Qt::QueuedConnection);
}

void FocusGuard::takeFromHidden()
{
    const QQuickItem* focused = m_window.activeFocusItem();
    if (!focused || focused->isVisible())
        return;
    // The window's content item is a focus scope, and in sight.
    QQuickItem* scope = focused->parentItem();
    while (scope && !(scope->isFocusScope() && scope->isVisible()))
        scope = scope->parentItem();
    if (QQuickItem* holder = scope ? scope->scopedFocusItem() : nullptr)
        holder->setFocus(false);
}
