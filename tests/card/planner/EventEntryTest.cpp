/*
 * Checks the rules of the personal event form without any screen: which error is named for a set
 * of picked values, and how a picked time becomes a stored one and comes back. Both tables write
 * their times as short text, which picked splits into hour, minute and half of the day.
 */
#include "card/planner/EventEntry.h"

#include "support/Testing.h"

namespace {

const QString Day = "2016-10-20 00:00:00";

/// "9:05 AM", with any of the three left out.
PickedTime picked(const QString& text)
{
    // "9: AM" gives hour "9", an empty minute and "AM"; "9:00" gives an empty half; an empty text
    // leaves all three empty.
    const QString clock = text.section(' ', 0, 0);
    return {clock.section(':', 0, 0), clock.section(':', 1), text.section(' ', 1)};
}

} // namespace

TEST(EventEntry, OnlyTheFirstErrorIsNamed)
{
    const QString before = "End time cannot be before Start time.";
    const QString same = "Start and End time cannot be the same.";
    const QString noHalf = "Must pick either AM or PM for the start and end time.";
    const struct
    {
        QString title, day, start, end;
        bool uses24HourTime;
        QString error;
    } cases[] = {
        {"", "", "", "", false, "Event Title is required."},
        {"Tea", "", "9:00 AM", "9:00 AM", false, "Please pick a date for this event."},
        {"Tea", Day, "", "", false, "Please pick a start hour and minute."},
        {"Tea", Day, ":00 AM", "9:00 AM", false, "Please pick a start hour and minute."},
        {"Tea", Day, "9:00 PM", "9: AM", false, "Please pick an end hour and minute."},
        {"Tea", Day, "9:00 AM", "9:00", false, same},
        {"Tea", Day, "10:00", "9:00", false, noHalf},
        {"Tea", Day, "1:00 PM", "2:00", false, noHalf},
        {"Tea", Day, "11:00 PM", "12:00 AM", false, before},
        {"Tea", Day, "1:00 AM", "12:30 AM", false, before},
        {"Tea", Day, "12:30 PM", "1:00 PM", false, ""},
        {" ", Day, "9:00 AM", "9:00 PM", false, ""},
        {"Tea", Day, "13:00", "13:00", true, same},
        {"Tea", Day, "13:00", "12:55", true, before},
        {"Tea", Day, "00:00", "23:55", true, ""},
    };
    // Rows with several mistakes fix the order of the checks. "9:00 AM" to "9:00" lacks a half but
    // is reported as the same time, while "10:00" to "9:00" is told to pick halves before any
    // order is judged. 12:00 AM is the start of the day, so it comes before 11:00 PM.
    for (const auto& [title, day, start, end, uses24HourTime, error] : cases)
        EXPECT_EQ(firstError({title, day, picked(start), picked(end)}, uses24HourTime), error)
            << start << end;
}

TEST(EventEntry, APickedTimeIsStoredAndComesBackAsPicked)
{
    const std::pair<QString, QString> cases[] = {
        {"12:00 PM", "12:00"}, {"12:30 AM", "00:30"}, {"9:05 AM", "09:05"}, {"10:15 AM", "10:15"},
        {"11:45 PM", "23:45"}, {"00:05", "00:05"},    {"12:15", "12:15"},   {"23:55", "23:55"},
    };
    for (const auto& [text, clock] : cases) {
        const PickedTime time = picked(text);
        const QString stored = "2016-10-20 " + clock + ":00";
        EXPECT_EQ(eventOf({"Tea", Day, time, time}).startTime, stored);
        // A time picked without a half is read back in the 24-hour form, otherwise 00:05 would
        // return as 12:05 AM.
        EXPECT_EQ(pickedTimeOf(stored, time.half.isEmpty()), time) << text;
    }
}
