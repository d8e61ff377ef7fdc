#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/WebContent.h"

class QJsonValue;

/// The pop-up that shows the HTML of a push notification.
class NotificationPop : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(WebContent* content READ content CONSTANT)

public:
    NotificationPop(const QString& title, const QJsonValue& payload, Services& services);

    WebContent* content() { return &m_content; }

    void init() override;
    void leave() override { m_content.remove(); }

private:
    QString m_html;
    WebContent m_content;
};

/// The HTML that a payload of any shape carries; empty if it has none.
QString notificationHtml(const QJsonValue& payload);
