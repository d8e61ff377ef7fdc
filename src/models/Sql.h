#pragma once

#include "models/Row.h"

namespace SQLite {
class Database;
}

/// The value of one "@" parameter: a text, an integer, a double, or invalid for null.
struct Bind
{
    QByteArray name;
    QVariant value;
};

using Binds = QList<Bind>;

/// Runs one statement and returns its rows; throws SQLite::Exception if it fails.
/// A bind that the statement has no parameter for is passed over, since the server may change a command.
Rows runSql(SQLite::Database& database, const QString& sql, const Binds& binds = {});
