#include "support/TestDatabase.h"

#include "support/Testing.h"

Rows runSql(DBModel& model, const QString& sql, const Binds& binds)
{
    const std::optional<Rows> rows = answerOf(
        model.sqlConn.run([sql, binds](SQLite::Database& database) { return runSql(database, sql, binds); }));
    EXPECT_TRUE(rows.has_value()) << "The statement failed: " << sql;
    return rows.value_or(Rows());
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
    const Rows rows = sql(query, binds);
    return rows.isEmpty() ? QStringList() : column(rows, rows.first().keys().first());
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
