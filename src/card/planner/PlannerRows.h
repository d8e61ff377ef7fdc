#pragma once

#include "models/Row.h"

/// How the planner lists what the database answers.

/// In the order of the sort picker.
enum class ExhibitorSort { Name, Booth };

/// The saved exhibitors, sorted by character code. Those without a text to sort by come last.
Rows exhibitorRows(Rows exhibitors, ExhibitorSort sort);
/// The calendar's entries, each with its date line in "sessionDateStr".
Rows calendarRows(Rows entries);
/// The day and times of a personal event or an appointment.
QString dateLineOf(const Row& entry);
