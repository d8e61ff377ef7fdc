/*
 * Keeps an HTML text for QML under a titled card.
 */
#include "card/content/HTMLSub.h"

HTMLSub::HTMLSub(const QString& title, QString html, Services& services)
    : BaseMainCard(Frame{.title = title}, services)
    , m_html(std::move(html))
{}
