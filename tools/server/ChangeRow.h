#pragma once

#include <QString>

/// One change for a device's database. The fields are pieces of SQL.
struct ChangeRow
{
    /// "INSERT", "UPDATE" or "DELETE".
    QString commandType;
    QString tableName;
    /// The bracketed columns of an INSERT, or the assignments of an UPDATE.
    QString shellCommand;
    /// The values of an INSERT; otherwise the key column.
    QString shellFilter;
    QString tableKey;
};
