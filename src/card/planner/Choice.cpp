/*
 * Builds the label and value rows for fixed pickers and moves a picker to the row with a given
 * value. A row with an empty value serves as the placeholder.
 */
#include "card/planner/Choice.h"

#include "globals/AppConfig.h"

#include <algorithm>

namespace {

Row option(const QString& label, const QString& value)
{
    return {{"label", label}, {"value", value}};
}

} // namespace

Choice::Choice(Rows rows)
    : Picker({.labelField = "label", .prompt = ""})
{
    offer(std::move(rows));
    choose(0);
}

Rows Choice::among(const QStringList& labels, const QString& placeholder)
{
    Rows rows;
    if (!placeholder.isEmpty())
        rows.append(option(placeholder, ""));
    for (const QString& label : labels)
        rows.append(option(label, label));
    return rows;
}

Rows Choice::showDays(const QString& firstLabel)
{
    Rows rows{option(firstLabel, "")};
    // Leaves out the first date option, whose place the row with firstLabel takes.
    for (const AppConfig::DateOption& day : AppConfig::DateOptions.sliced(1))
        rows.append(option(day.sessionDateStr, day.scheduledate));
    return rows;
}

void Choice::setValue(const QString& value)
{
    const auto found = std::ranges::find(rows(), value, [](const Row& row) { return row.text("value"); });
    // The distance from the start is the index, so a match in the third row chooses 2.
    choose(found == rows().end() ? 0 : static_cast<int>(found - rows().begin()));
}
