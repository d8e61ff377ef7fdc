/*
 * Lays its child buttons out from left to right, wraps them, and hides those beyond the third
 * line. New, removed or resized children and a new width of the item ask for a polish, so that
 * several changes end in one updatePolish, which also sets the implicit height.
 */
#include "renderer/SearchButtonFlow.h"

#include "globals/Text.h"

namespace {

constexpr int MaxLines = 3;
constexpr QStringView Ellipsis = u"...";

} // namespace

SearchButtonFlow::SearchButtonFlow(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
}

QString SearchButtonFlow::label(const QString& searchText, int limit)
{
    // With a limit of 8, "conference" becomes "confere...", and searchText turns that into
    // "confere", which is then what a tap searches for.
    return limit != -1 && characterCount(searchText) > limit
               ? firstCharacters(searchText, limit - 1).append(Ellipsis)
               : searchText;
}

QString SearchButtonFlow::searchText(const QString& label)
{
    return label.endsWith(Ellipsis) ? label.chopped(Ellipsis.size()) : label;
}

void SearchButtonFlow::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange)
        connect(data.item, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
    QQuickItem::itemChange(change, data);
}

void SearchButtonFlow::updatePolish()
{
    QPointF cursor;
    int line = 0;
    double bottom = 0;
    for (QQuickItem* button : childItems()) {
        // The repeater that makes the buttons is a child too.
        if (button->width() <= 0)
            continue;
        // The gap after a button counts too: at width 300 and spacing 10, a third button of 100
        // needs 220 + 110 = 330 and wraps.
        if (cursor.x() + button->width() + m_spacing > width()) {
            cursor = {0, cursor.y() + button->height() + m_spacing};
            ++line;
        }
        button->setPosition(cursor);
        button->setVisible(line < MaxLines);
        cursor.rx() += button->width() + m_spacing;
        if (line < MaxLines)
            bottom = cursor.y() + button->height();
    }
    setImplicitHeight(bottom);
}
