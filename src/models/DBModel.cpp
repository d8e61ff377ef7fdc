#include "models/DBModel.h"

#include "globals/AppConfig.h"
#include "platform/Platform.h"

#include <QLoggingCategory>
#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

namespace {

Q_LOGGING_CATEGORY(lcModel, "guide.model", QtWarningMsg)

const QString CommandsQuery = "SELECT Command, FunctionName FROM MobileCommands";
/// SQLite's "FULL": a commit waits for the disk.
constexpr int FullSync = 2;

/// Lets readers on other connections go on reading the last commit while \a database writes.
void keepLogAhead(SQLite::Database& database)
{
    // A log that a reader kept from being emptied is cut back to this when it starts over.
    database.exec("PRAGMA journal_size_limit = 4194304");
    // Without it the changes are applied all the same, and the reads wait for them.
    try {
        if (runSql(database, "PRAGMA journal_mode = WAL").value(0).text("journal_mode") == "wal")
            return;
        qCWarning(lcModel) << "The show database cannot keep a write-ahead log";
    } catch (const SQLite::Exception& error) {
        qCWarning(lcModel) << "The show database cannot keep a write-ahead log:" << error.what();
    }
}

/// Moves what the log holds into the file itself and empties the log, which holds a whole synchronisation.
void checkpoint(SQLite::Database& database)
{
    if (database.tryExec("PRAGMA wal_checkpoint(TRUNCATE)") != SQLITE_OK)
        qCWarning(lcModel) << "The show database's log could not be emptied:" << database.getErrorMsg();
}

/// Back to the rollback journal, which every start has and which other programs can read without writing.
/// Only once no other connection has the file open: the switch waits for nobody, and one that cannot be made
/// now is made after the next synchronisation.
bool stopLogAhead(SQLite::Database& database)
{
    database.setBusyTimeout(0);
    const auto restore = qScopeGuard([&database] { database.setBusyTimeout(SqlConnection::BusyTimeoutMs); });
    try {
        return runSql(database, "PRAGMA journal_mode = DELETE").value(0).text("journal_mode") == "delete";
    } catch (const SQLite::Exception& error) {
        qCDebug(lcModel) << "The show database keeps its write-ahead log for now:" << error.what();
        return false;
    }
}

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
    m_path = platform.files.storage().filePath(name);

    isFirstTimeOpen = !QFileInfo::exists(m_path);
    // A new copy holds nothing of the visitor's, so one whose named commands cannot be read is let go.
    const auto readCommands = [](SQLite::Database& copy) { runSql(copy, CommandsQuery); };
    sqlConn.open(m_path, isFirstTimeOpen ? package.filePath(name) : QString(), readCommands)
        .then(this, [this](const QString& problem) {
            if (!problem.isEmpty()) {
                emit failed(problem);
                return;
            }
            if (m_platform.device.isIOS())
                m_platform.files.excludeFromBackup(m_path);
            getCommandsQuery();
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

Request<std::optional<bool>> DBModel::applyChanges(std::function<bool(SQLite::Database&)> transaction)
{
    // The reads asked for from now on go beside the transaction, and see the state before it until it
    // commits.
    if (m_applying++ == 0) {
        m_reader.openForReading(m_path).then(this, [](const QString& problem) {
            if (!problem.isEmpty())
                qCWarning(lcModel) << "The show database cannot be read beside the changes:" << problem;
        });
    }
    const auto applied = sqlConn.run([transaction = std::move(transaction)](SQLite::Database& database) {
        keepLogAhead(database);
        // The commit is on the disk before it is answered, as it is with the rollback journal at its default.
        const int synchronous = database.execAndGet("PRAGMA synchronous").getInt();
        database.exec("PRAGMA synchronous = " + std::to_string(std::max(synchronous, FullSync)));
        // Also after a rollback, whose pages the log holds too.
        const auto emptyLog = qScopeGuard([&database, synchronous] {
            checkpoint(database);
            database.tryExec("PRAGMA synchronous = " + std::to_string(synchronous));
        });
        return transaction(database);
    });
    applied.then(this, [this] {
        if (--m_applying > 0)
            return;
        m_reader.close().then(this, [this] {
            if (m_applying == 0)
                sqlConn.run(stopLogAhead);
        });
    });
    return applied;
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

Request<Rows> DBModel::askToRead(EventType type, const QString& sql, Binds binds)
{
    return announce(type, execute(sql, std::move(binds), &readingConnection()));
}

Request<Rows> DBModel::callToRead(EventType type, const QString& command, Binds binds)
{
    return call(type, command, std::move(binds), &readingConnection());
}

SqlConnection& DBModel::readingConnection()
{
    return m_applying > 0 ? m_reader : sqlConn;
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
