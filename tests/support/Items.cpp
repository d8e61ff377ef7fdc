/*
 * Answers questions about what is drawn, where and under what name, by walking the tree of items.
 * The order of drawnItems() carries the rest: a later item lies above an earlier one. Positions
 * are in scene coordinates, so items from different parents can be compared.
 */
#include "support/Items.h"

#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <private/qquickitem_p.h>

#include <algorithm>

// Siblings of equal z keep their order, as when they are painted. A hidden or fully transparent
// item takes its whole subtree with it, and the root itself is not listed.
QList<QQuickItem*> drawnItems(QQuickItem* root)
{
    QList<QQuickItem*> children = root->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);

    QList<QQuickItem*> items;
    for (QQuickItem* child : std::as_const(children)) {
        // The rows that a list keeps for reuse count as visible, but are culled.
        if (child->isVisible() && child->opacity() > 0 && !QQuickItemPrivate::get(child)->culled)
            items << child << drawnItems(child);
    }
    return items;
}

QString shownText(const QQuickItem* item)
{
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput")
        && !item->inherits("QQuickTextEdit"))
        return {};
    // A label draws what it has made of its text.
    const QVariant drawn = item->property("shownText");
    const QString text = (drawn.isValid() ? drawn : item->property("text")).toString();
    // A text input has no such property; the invalid value converts to 0, which is Qt::PlainText,
    // so what is typed there is never read as markup.
    const bool isPlain = item->property("textFormat").toInt() == Qt::PlainText;
    return isPlain ? text : QTextDocumentFragment::fromHtml(text).toPlainText();
}

bool isCalled(const QQuickItem* item, const QString& name)
{
    // A no-break space looks like any other.
    return item->objectName() == name || item->property("text").toString() == name
           || item->property("placeholderText").toString() == name
           || shownText(item).replace(QChar::Nbsp, u' ') == name;
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

QRectF visibleRect(const QQuickItem* item)
{
    QRectF rect = sceneRect(item) & QRectF(QPointF(), item->window()->size());
    for (const QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            rect &= sceneRect(ancestor);
    }
    return rect;
}

// Looks only at items drawn from this one upwards, so a shield beneath it does not count. An item
// that is not drawn gives false.
bool isShielded(QQuickItem* item)
{
    const QList<QQuickItem*> items = drawnItems(item->window()->contentItem());
    return std::any_of(std::ranges::find(items, item), items.end(), [item](const QQuickItem* above) {
        return above->objectName() == "touchShield" && sceneRect(above).contains(visibleRect(item).center());
    });
}

void scrollIntoView(QQuickItem* item)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable") || view->property("contentHeight").toReal() <= view->height())
            continue;
        const QRectF target = sceneRect(item);
        const QRectF port = sceneRect(view);
        // With a port from 100 to 500, an item at 600 to 650 scrolls by min(500, 150) = 150, and
        // one at 40 to 90 by min(-60, 0) = -60. One in full view gives 0. For an item taller than
        // the port the first term wins, which brings its top into view.
        const qreal distance =
            std::min(target.top() - port.top(), std::max(0.0, target.bottom() - port.bottom()));
        if (distance != 0)
            view->setProperty("contentY", view->property("contentY").toReal() + distance);
    }
}
