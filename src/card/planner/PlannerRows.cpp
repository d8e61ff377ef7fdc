/*
 * Prepares database rows for the planner's lists by sorting them, adding display fields and
 * putting a message row in place of an empty list.
 */
#include "card/planner/PlannerRows.h"

#include "globals/Utility.h"
#include "renderer/RowConventions.h"

#include <algorithm>
#include <tuple>

Rows exhibitorRows(Rows exhibitors, ExhibitorSort sort)
{
    if (exhibitors.isEmpty())
        return {noResultsRow("exhname", "No Exhibitors")};

    std::ranges::stable_sort(exhibitors, {}, [sort](const Row& row) {
        const QString key = row.text(sort == ExhibitorSort::Booth ? "boothdisplay" : "exhname");
        // False sorts before true, so (false, "Zed") comes before (true, ""). Rows with equal keys
        // keep their order, as the sort is stable.
        return std::tuple(key.isEmpty(), key);
    });
    for (Row& row : exhibitors)
        row.set("iconTexture", FeaturedIcon);
    return exhibitors;
}

Rows calendarRows(Rows entries)
{
    if (entries.isEmpty())
        return {noResultsRow("subject", "No Events")};

    for (Row& row : entries) {
        row.set("sessionDateStr", Utility::createFullDateStr(row.text("eventdate"), row.text("starttime"),
                                                             row.text("endtime")));
    }
    return entries;
}

QString dateLineOf(const Row& entry)
{
    // The start time is also passed as the date, since it carries its day; calendar rows have a
    // separate "eventdate".
    return Utility::createFullDateStr(entry.text("StartTime"), entry.text("StartTime"),
                                      entry.text("EndTime"));
}
