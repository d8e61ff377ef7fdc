#pragma once

#include "models/Row.h"

#include <vector>

namespace SQLite {
class Database;
}

struct sqlite3_stmt;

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

/// The statements that one connection has prepared, each kept for the next time that its SQL is run. A
/// search runs one statement at every key, and preparing it again would be a good part of its time.
class PreparedStatements
{
public:
    explicit PreparedStatements(SQLite::Database& database);
    ~PreparedStatements();
    Q_DISABLE_COPY_MOVE(PreparedStatements)

    /// Does what runSql() does.
    Rows run(const QString& sql, const Binds& binds = {});

private:
    /// More than the statements that a card runs in turn.
    static constexpr std::size_t Kept = 16;

    using Prepared = std::pair<QString, sqlite3_stmt*>;

    SQLite::Database& m_database;
    /// The one used last is at the end.
    std::vector<Prepared> m_statements;
};
