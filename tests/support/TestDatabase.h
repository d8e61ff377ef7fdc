#pragma once

#include "globals/AppState.h"
#include "models/DBModel.h"
#include "support/FakePlatform.h"

/// Runs \a sql on \a connection, behind every request made on it so far, and waits for its rows. The test
/// fails if the statement does.
Rows runSql(SqlConnection& connection, const QString& sql, const Binds& binds = {});
/// The same on the show database.
inline Rows runSql(DBModel& model, const QString& sql, const Binds& binds = {})
{
    return runSql(model.sqlConn, sql, binds);
}
/// The first column of each row.
QStringList firstColumn(const Rows& rows);
/// Keeps \a connection from answering for as long as the result lives, as a long transaction would.
[[nodiscard]] std::shared_ptr<void> hold(SqlConnection& connection);

/// A ready database model on its own copy of the demo show, with the fake device and the state it reads.
struct TestDatabase
{
    TestDatabase();

    /// Arranges or checks the data directly, once every request made so far has been answered.
    Rows sql(const QString& statement, const Binds& binds = {}) { return runSql(model, statement, binds); }
    /// The first column of each row that \a query finds.
    QStringList texts(const QString& query, const Binds& binds = {});
    /// The first column of the first row; empty if there is none.
    QString text(const QString& query, const Binds& binds = {}) { return texts(query, binds).value(0); }

    /// Replaces the SQL of a named command, as a synchronisation would.
    void setCommand(const QString& name, const QString& command);
    /// Stores the visitor and marks the state as a completed sign-in does.
    void signIn(const QString& regID = "4711");

    FakePlatform fakes;
    AppState state;
    DBModel model{fakes.platform, state};
};
