#pragma once

#include "card/planner/PersonalEvent.h"

/// The rules of the personal event form: its checks, and the way between picked and stored times.

/// A time as its pickers read. A picker on its placeholder gives an empty text.
struct PickedTime
{
    QString hour;
    QString minute;
    /// "AM" or "PM"; always empty in the 24-hour form.
    QString half = {};

    bool operator==(const PickedTime&) const = default;
};

/// What a visitor has entered.
struct EventEntry
{
    QString title;
    /// The show day at midnight, as a stored time.
    QString day;
    PickedTime start;
    PickedTime end;
    QString description = {};
};

/// The first thing that is wrong with \a entry, in words for the visitor; empty if it can be saved.
QString firstError(const EventEntry& entry, bool uses24HourTime);
/// The event of an \a entry without an error.
PersonalEvent eventOf(const EventEntry& entry);
PickedTime pickedTimeOf(const QString& storedTime, bool uses24HourTime);
