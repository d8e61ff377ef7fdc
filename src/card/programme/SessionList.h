#pragma once

#include "card/common/PlannerList.h"

/// A card's list of sessions, each with its date line and its planner star.
class SessionList : public PlannerList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")

public:
    enum class DateLine { DayAndTimes, TimesOnly };

    explicit SessionList(BaseMainCard& card, DateLine dateLine = DateLine::DayAndTimes);

    /// Lists \a sessions, or the "No Results" row.
    void showSessions(Rows sessions, Position position = Position::Top);
    /// Opens a session's detail over the card.
    Q_INVOKABLE void sessionSelected(int index);

signals:
    void detailClosed();

private:
    BaseMainCard& m_opener;
    DateLine m_dateLine;
};
