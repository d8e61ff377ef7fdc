#include "renderer/ListedRow.h"

#include "renderer/RowConventions.h"

QString ListedRow::text(const QString& field) const
{
    return row.text(field);
}

bool ListedRow::takesTaps(const QString& labelField) const
{
    const GroupPlace place = groupPlaceOf(row);
    return !isHeaderRow(row, labelField) && !isNoResultsRow(row) && place != GroupPlace::Header
           && place != GroupPlace::Footer;
}

RowLook ListedRow::look(RowKind::Kind kind, bool down, bool selected) const
{
    return rowLook(row, kind, {down, selected});
}
