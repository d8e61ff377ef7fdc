#pragma once

#include "card/base/BaseMainCard.h"

/// The sub card that shows a simple HTML text without a web view.
class HTMLSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(QString html MEMBER m_html CONSTANT)

public:
    HTMLSub(const QString& title, QString html, Services& services);

    bool answersBackKey() const override { return false; }

private:
    QString m_html;
};
