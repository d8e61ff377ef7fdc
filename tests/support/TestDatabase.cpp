/*
 * Gives tests a direct line to the databases: a statement is queued on a connection, and the event
 * loop runs until its rows are back. The fixture's methods all pass through that wait, so what
 * they change is in place when they return.
 */
#include "support/TestDatabase.h"

#include "support/Testing.h"

#include <QSemaphore>

Rows runSql(SqlConnection& connection, const QString& sql, const Binds& binds)
{
    const std::optional<Rows> rows = answerOf(
        connection.run([sql, binds](SQLite::Database& database) { return runSql(database, sql, binds); }));
    EXPECT_TRUE(rows.has_value()) << "The statement failed: " << sql;
    return rows.value_or(Rows());
}

std::shared_ptr<void> hold(SqlConnection& connection)
{
    const auto gate = std::make_shared<QSemaphore>();
    // The job sits in acquire(), and what is queued after it on this connection waits too.
    connection.run([gate](SQLite::Database&) {
        gate->acquire();
        return true;
    });
    // A shared pointer runs its deleter even for a null pointer, so dropping the last copy opens
    // the gate.
    return {nullptr, [gate](void*) { gate->release(); }};
}

QStringList firstColumn(const Rows& rows)
{
    // Without a row there is no first key to ask for.
    return rows.isEmpty() ? QStringList() : column(rows, rows.first().keys().first());
}

TestDatabase::TestDatabase()
{
    state.myDeviceID = "test-device";
    EXPECT_TRUE(waitFor([this] { return model.isReady(); })) << "The demo show did not open";
    // A test's copy need not survive a power cut, and waiting for the disk is most of a write's time.
    sql("PRAGMA synchronous = OFF");
}

QStringList TestDatabase::texts(const QString& query, const Binds& binds)
{
    return firstColumn(sql(query, binds));
}

void TestDatabase::setCommand(const QString& name, const QString& command)
{
    sql("UPDATE MobileCommands SET Command = @Command WHERE FunctionName = @Name",
        {{"@Command", command}, {"@Name", name}});
    answerOf(model.getCommandsQuery());
}

void TestDatabase::signIn(const QString& regID)
{
    state.myRegID = regID;
    answerOf(model.insertRegisteredUserQuery(
        {.regID = regID, .fullName = "Test Visitor", .email = "visitor@example.com"}));
}
