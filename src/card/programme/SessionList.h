#pragma once

#include "card/common/PlannerList.h"

/// The sessions that a card lists, each with its date line, and the way from them to their detail cards.
class SessionList : public PlannerList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")

public:
    enum class DateLine { DayAndTimes, TimesOnly };

    explicit SessionList(BaseMainCard& card, DateLine dateLine = DateLine::DayAndTimes);

    Q_INVOKABLE void sessionSelected(int index);

private:
    Row shownAt(int index) const override;

    DateLine m_dateLine;
};
