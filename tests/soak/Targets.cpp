/*
 * Lists what a visitor could touch now, from the bottom up, by filtering the drawn items by kind
 * and visible area and giving each a readable name.
 */
#include "soak/Targets.h"

#include "support/Items.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

bool answersTouches(const QQuickItem* item)
{
    constexpr const char* kinds[] = {"QQuickAbstractButton", "QQuickMouseArea", "QQuickTextInput",
                                     "QQuickTextEdit",       "QQuickComboBox",  "TouchSheet"};
    // inherits() also matches derived classes, so a button styled in QML counts.
    return item->isEnabled() && item->objectName() != "touchShield"
           && std::ranges::any_of(kinds, [item](const char* kind) { return item->inherits(kind); });
}

QString nameOf(QQuickItem* item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    for (const QQuickItem* part : drawnItems(item)) {
        if (const QString text = shownText(part); !text.isEmpty())
            return text;
    }
    // QML adds a suffix to the class names it generates: "Tile_QMLTYPE_7" becomes "Tile".
    return QString(item->metaObject()->className()).section('_', 0, 0);
}

} // namespace

QList<Target> targetsOn(QQuickWindow& window)
{
    QList<Target> targets;
    for (QQuickItem* item : drawnItems(window.contentItem())) {
        if (answersTouches(item) && !visibleRect(item).isEmpty())
            targets.append({nameOf(item), visibleRect(item)});
    }
    return targets;
}
