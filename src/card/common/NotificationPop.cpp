/*
 * Takes the HTML out of a push payload on construction and launches it in init, unless it is
 * empty.
 */
#include "card/common/NotificationPop.h"

#include <QJsonValue>

NotificationPop::NotificationPop(const QString& title, const QJsonValue& payload, Services& services)
    : BaseMainCard({.title = title, .type = Type::Pop, .bgColor = PopGrey}, services)
    , m_html(notificationHtml(payload))
    , m_content(m_html, false, services)
{}

void NotificationPop::init()
{
    if (!m_html.isEmpty())
        m_content.launch();
}

QString notificationHtml(const QJsonValue& payload)
{
    // With a "custom" key the HTML is read from custom.a.html, otherwise from html. A missing key
    // or a value that is no string gives an empty text.
    const QJsonValue custom = payload[u"custom"];
    return (custom.isUndefined() ? payload : custom[u"a"])[u"html"].toString();
}
