#pragma once

#include "card/base/BaseMainCard.h"
#include "models/Row.h"

/// The pop-up that shows the name and e-mail address that were stored at the sign-in.
class ProfilePop : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the planner")
    Q_PROPERTY(bool hasVisitor READ hasVisitor NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)

public:
    ProfilePop(const QString& title, Services& services);

    bool hasVisitor() const { return !m_visitor.keys().isEmpty(); }
    QString fullName() const { return m_visitor.text("fullname"); }
    QString email() const { return m_visitor.text("email"); }

    void init() override;

signals:
    void changed();

private:
    Row m_visitor;
};
