#pragma once

#include "card/planner/Choice.h"
#include "card/planner/EventEntry.h"

/// The pickers of one time of day.
class TimeChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the personal event form")
    Q_PROPERTY(Choice* hour READ hour CONSTANT)
    Q_PROPERTY(Choice* minute READ minute CONSTANT)
    Q_PROPERTY(Choice* half READ half CONSTANT)

public:
    explicit TimeChoice(bool uses24HourTime);

    Choice* hour() { return &m_hour; }
    Choice* minute() { return &m_minute; }
    /// AM or PM. It has no rows in the 24-hour form.
    Choice* half() { return &m_half; }

    PickedTime time() const { return {m_hour.value(), m_minute.value(), m_half.value()}; }
    void setTime(const PickedTime& time);

private:
    Choice m_hour;
    Choice m_minute;
    Choice m_half;
};
