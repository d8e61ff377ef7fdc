/*
 * Builds the padded number texts behind the hour and minute pickers, with AM and PM beside them in
 * the 12-hour form, and moves the three pickers together.
 */
#include "card/planner/TimeChoice.h"

namespace {

QStringList numbers(int first, int last, int step, int digits)
{
    QStringList texts;
    // The last number is included: 0 to 55 by 5 gives "00" to "55".
    for (int number = first; number <= last; number += step)
        texts.append(QString::number(number).rightJustified(digits, '0'));
    return texts;
}

} // namespace

TimeChoice::TimeChoice(bool uses24HourTime)
    : m_hour(Choice::among(uses24HourTime ? numbers(0, 23, 1, 2) : numbers(1, 12, 1, 1), "Hour"))
    , m_minute(Choice::among(numbers(0, 55, 5, 2), "Min"))
    , m_half(uses24HourTime ? Rows() : Choice::among({"AM", "PM"}, "AM/PM"))
{}

void TimeChoice::setTime(const PickedTime& time)
{
    m_hour.setValue(time.hour);
    m_minute.setValue(time.minute);
    m_half.setValue(time.half);
}
