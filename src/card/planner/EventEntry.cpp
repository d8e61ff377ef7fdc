/*
 * Checks what a visitor has entered and converts times between the pickers and the stored text. An
 * entry goes through firstError() before eventOf() turns it into an event, while pickedTimeOf()
 * goes the other way to fill the form. Checks and storage share hourOfDay(), so they agree on the
 * hour.
 */
#include "card/planner/EventEntry.h"

#include "globals/Utility.h"

#include <optional>

namespace {

int hourOfDay(const PickedTime& time)
{
    const int hour = time.hour.toInt();
    // 12 AM gives 0, 12 PM gives 0 + 12 = 12, and 3 PM gives 15.
    return time.half.isEmpty() ? hour : hour % 12 + (time.half == "PM" ? 12 : 0);
}

std::optional<int> minutesAfterMidnight(const PickedTime& time)
{
    if (time.hour.isEmpty() || time.minute.isEmpty())
        return std::nullopt;
    return hourOfDay(time) * 60 + time.minute.toInt();
}

QString storedTime(const QString& day, const PickedTime& time)
{
    const QString hour = QString::number(hourOfDay(time)).rightJustified(2, '0');
    // Only the day before the first space is kept. With 3 PM and minute "05", the text after it is
    // "15:05:00".
    return QString("%1 %2:%3:00").arg(day.section(' ', 0, 0), hour, time.minute);
}

} // namespace

QString firstError(const EventEntry& entry, bool uses24HourTime)
{
    const std::optional<int> start = minutesAfterMidnight(entry.start);
    const std::optional<int> end = minutesAfterMidnight(entry.end);
    if (entry.title.isEmpty())
        return "Event Title is required.";
    if (entry.day.isEmpty())
        return "Please pick a date for this event.";
    if (!start)
        return "Please pick a start hour and minute.";
    if (!end)
        return "Please pick an end hour and minute.";
    if (*start == *end)
        return "Start and End time cannot be the same.";
    // Must come before the order check. From 11 AM to 1 with no half picked, the minutes are 660
    // and 60, and the visitor would be told of a wrong order instead.
    if (!uses24HourTime && (entry.start.half.isEmpty() || entry.end.half.isEmpty()))
        return "Must pick either AM or PM for the start and end time.";
    if (*end < *start)
        return "End time cannot be before Start time.";
    return {};
}

PersonalEvent eventOf(const EventEntry& entry)
{
    return {.subject = entry.title,
            .eventDate = entry.day,
            .startTime = storedTime(entry.day, entry.start),
            .endTime = storedTime(entry.day, entry.end),
            .description = entry.description};
}

PickedTime pickedTimeOf(const QString& storedTime, bool uses24HourTime)
{
    const QStringList fields = storedTime.section(' ', 1).split(':');
    const QString hour = fields.value(0);
    if (uses24HourTime)
        return {hour, fields.value(1)};
    return {Utility::convert24HourTo12Hour(hour), fields.value(1), hour.toInt() >= 12 ? "PM" : "AM"};
}
