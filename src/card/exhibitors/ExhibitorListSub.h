/*
 * Gives a sub card its one exhibitor list, built from the rules that the derived class passes on.
 */
#pragma once

#include "card/base/BaseMainCard.h"
#include "card/exhibitors/ExhibitorList.h"

/// The base of the sub cards that list exhibitors.
class ExhibitorListSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(ExhibitorList* exhibitors READ exhibitors CONSTANT)

public:
    ExhibitorList* exhibitors() { return &m_exhibitors; }

protected:
    // The list receives the card while the derived class's members don't exist yet.
    ExhibitorListSub(const QString& title, const ExhibitorListRules& rules, Services& services)
        : BaseMainCard(Frame{.title = title}, services)
        , m_exhibitors(*this, rules)
    {}

private:
    ExhibitorList m_exhibitors;
};
