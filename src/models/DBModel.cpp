#include "models/DBModel.h"

#include "globals/AppConfig.h"
#include "platform/Platform.h"

#include <QLoggingCategory>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace {

Q_LOGGING_CATEGORY(lcModel, "guide.model", QtWarningMsg)

const QString CommandsQuery = "SELECT Command, FunctionName FROM MobileCommands";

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

Request<Rows> DBModel::call(EventType type, const QString& command, Binds binds)
{
    const QString sql = commandText(command);
    if (!sql.isEmpty())
        return announce(type, execute(sql, std::move(binds)));

    qCWarning(lcModel) << "The show database has no command" << command;
    // The empty answer still waits its turn.
    return announce(type, sqlConn.run([](SQLite::Database&) { return Rows(); }));
}

Request<DBModel::Outcome> DBModel::execute(const QString& sql, Binds binds)
{
    return sqlConn.query(sql, std::move(binds));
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
