#include "models/DBModel.h"

#include "globals/AppConfig.h"
#include "platform/Platform.h"

#include <QLoggingCategory>
#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace {

Q_LOGGING_CATEGORY(lcModel, "guide.model", QtWarningMsg)

const QString CommandsQuery = "SELECT Command, FunctionName FROM MobileCommands";

/// The show database's table of the same name, so that the named commands serve both.
const QString StoredCallsSchema = R"(
    CREATE TABLE IF NOT EXISTS RemotingQueue (
        FunctionCall       TEXT,
        FunctionParameters TEXT, -- the arguments joined by "|"
        DateInserted       TEXT
    );)";

/// Deletes the oldest log row that equals \a row in every column. The log has no key to go by.
void deleteLogRow(SQLite::Database& database, const Row& row)
{
    QStringList conditions;
    Binds binds;
    for (QString key : row.keys()) {
        const QString parameter = "@Value" + QString::number(binds.size());
        binds.append({parameter.toLatin1(), row.value(key)});
        conditions.append('"' + key.replace('"', "\"\"") + "\" IS " + parameter);
    }
    runSql(database,
           "DELETE FROM ActivityLog WHERE rowid = (SELECT rowid FROM ActivityLog WHERE "
               + conditions.join(" AND ") + " ORDER BY rowid LIMIT 1)",
           binds);
}

} // namespace

DBModel::DBModel(Platform& platform, const AppState& state)
    : m_platform(platform)
    , m_state(state)
{
    const QDir package = platform.files.package();
    const QString name =
        AppConfig::isProduction(package) ? AppConfig::productionDatabase : AppConfig::stagingDatabase;
    const QString path = platform.files.storage().filePath(name);

    isFirstTimeOpen = !QFileInfo::exists(path);
    // A new copy holds nothing of the visitor's, so one whose named commands cannot be read is let go.
    const auto readCommands = [](SQLite::Database& copy) { runSql(copy, CommandsQuery); };
    sqlConn.open(path, isFirstTimeOpen ? package.filePath(name) : QString(), readCommands)
        .then(this, [this, path](const QString& problem) {
            if (!problem.isEmpty()) {
                emit failed(problem);
                return;
            }
            if (m_platform.device.isIOS())
                m_platform.files.excludeFromBackup(path);
            openStoredCalls(path);
        });
}

QString DBModel::storedCallsPath(const QString& showPath)
{
    const QFileInfo show(showPath);
    return show.dir().filePath(show.completeBaseName() + "_calls.db");
}

void DBModel::openStoredCalls(const QString& showPath)
{
    const QString path = storedCallsPath(showPath);
    callsConn.openOrCreate(path, StoredCallsSchema).then(this, [this, path](const QString& problem) {
        if (!problem.isEmpty()) {
            emit failed(problem);
            return;
        }
        if (m_platform.device.isIOS())
            m_platform.files.excludeFromBackup(path);
        // Calls that cannot be moved stay where they are, for a later start to move.
        moveStoredCalls(path).then(this, [this](const std::optional<bool>& isMoved) {
            if (!isMoved)
                qCWarning(lcModel) << "The calls stored in the show database could not be moved";
            getCommandsQuery();
        });
    });
}

Request<std::optional<bool>> DBModel::moveStoredCalls(const QString& callsPath)
{
    // A guide that kept its calls in the show database may be updated while some wait. Both files change in
    // one transaction, and a call that is there already is not copied again.
    return sqlConn.run([callsPath](SQLite::Database& database) {
        if (runSql(database, "SELECT 1 FROM RemotingQueue LIMIT 1").isEmpty())
            return false;
        runSql(database, "ATTACH DATABASE @Path AS calls", {{"@Path", callsPath}});
        const auto detach = qScopeGuard([&database] { database.tryExec("DETACH DATABASE calls"); });
        SQLite::Transaction transaction(database);
        database.exec(R"(
            INSERT INTO calls.RemotingQueue (FunctionCall, FunctionParameters, DateInserted)
            SELECT FunctionCall, FunctionParameters, DateInserted FROM main.RemotingQueue AS old
            WHERE NOT EXISTS (
                SELECT 1 FROM calls.RemotingQueue AS kept
                WHERE kept.FunctionCall IS old.FunctionCall
                  AND kept.FunctionParameters IS old.FunctionParameters
                  AND kept.DateInserted IS old.DateInserted)
            ORDER BY DateInserted, rowid;
            DELETE FROM main.RemotingQueue;)");
        transaction.commit();
        return true;
    });
}

Request<Rows> DBModel::getCommandsQuery()
{
    const Responder<Rows> responder;
    execute(CommandsQuery).then(this, [this, responder](const Outcome& rows) {
        if (rows) {
            m_commands.clear();
            for (const Row& row : *rows)
                m_commands.insert(row.text("FunctionName"), row.text("Command"));
            m_isReady = true;
        }
        if (m_isReady)
            dispatchEvent(READY, {});
        else
            emit failed("The show data on this device could not be read.");
        responder.answer({});
    });
    return responder.request();
}

Request<Rows> DBModel::deleteActivityLog(const Rows& uploaded)
{
    const auto deletion = sqlConn.run([uploaded](SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        for (const Row& row : uploaded)
            deleteLogRow(database, row);
        transaction.commit();
        return Rows();
    });
    deletion.then(this, [this](const Outcome& outcome) {
        if (outcome)
            dispatchEvent(DELETE_LOG, {});
    });
    return announce(NoEvent, deletion);
}

Request<Rows> DBModel::getSQLVersion()
{
    const Request<Rows> request = ask(NoEvent, "SELECT sqlite_source_id() AS Version");
    request.then(this, [](const Rows& rows) {
        qCDebug(lcModel).noquote() << "SQLite Version:" << rows.value(0).text("Version");
    });
    return request;
}

Request<Rows> DBModel::ask(EventType type, const QString& sql, Binds binds)
{
    return announce(type, execute(sql, std::move(binds)));
}

Request<Rows> DBModel::call(EventType type, const QString& command, Binds binds, SqlConnection* connection)
{
    const QString sql = commandText(command);
    if (!sql.isEmpty())
        return announce(type, execute(sql, std::move(binds), connection));

    qCWarning(lcModel) << "The show database has no command" << command;
    // The empty answer still waits its turn.
    return announce(type, (connection ? *connection : sqlConn).run([](SQLite::Database&) { return Rows(); }));
}

Request<DBModel::Outcome> DBModel::execute(const QString& sql, Binds binds, SqlConnection* connection)
{
    return (connection ? *connection : sqlConn).query(sql, std::move(binds));
}

Request<Rows> DBModel::announce(EventType type, const Request<Outcome>& statement)
{
    const Responder<Rows> responder;
    statement.then(this, [this, type, responder](const Outcome& outcome) {
        const Rows rows = outcome.value_or(Rows());
        if (type != NoEvent)
            dispatchEvent(type, rows);
        responder.answer(rows);
    });
    return responder.request();
}
