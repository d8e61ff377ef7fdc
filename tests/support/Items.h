#pragma once

#include <QList>
#include <QQuickItem>

/// Questions about a tree of items, as a visitor looking at the screen would answer them.

/// The items below \a root that are drawn at all, from the bottom up.
QList<QQuickItem*> drawnItems(QQuickItem* root);

/// Whether \a name is the item's object name, the text that it shows or its prompt.
bool isCalled(const QQuickItem* item, const QString& name);

/// The text of a text item, without its markup; empty for any other item.
QString shownText(const QQuickItem* item);

QRectF sceneRect(const QQuickItem* item);

/// What is left of the item in the window after its ancestors have clipped it.
QRectF visibleRect(const QQuickItem* item);

/// Whether a touch shield lies over the item, as it does while a card slides.
bool isShielded(QQuickItem* item);

/// Scrolls the item's vertically scrolling ancestors as far as is needed to show it.
void scrollIntoView(QQuickItem* item);
