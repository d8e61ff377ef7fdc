#include "server/ServerState.h"

#include "globals/Text.h"
#include "server/DemoAccount.h"

#include <QFile>

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

QByteArray script(const QString& name)
{
    QFile file(":/server/" + name);
    file.open(QFile::ReadOnly);
    return file.readAll();
}

QString databasePath(const QDir& folder)
{
    if (!folder.mkpath("."))
        throw std::runtime_error("The folder " + folder.path().toStdString() + " cannot be made");
    return folder.filePath("server.db");
}

} // namespace

ServerState::ServerState(const QDir& folder)
    : m_database(std::make_unique<SQLite::Database>(databasePath(folder).toStdString(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE))
{
    m_database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (m_database->tableExists("Journal"))
        return;
    transact([this] {
        m_database->exec(script("state.sql").constData());
        m_database->exec(script("account.sql").replace("@RegID", DemoAccount::RegID.toUtf8()).constData());
    });
}

ServerState::~ServerState() = default;

Rows ServerState::query(const QString& sql, const QVariantList& values)
{
    SQLite::Statement statement(*m_database, sql.toStdString());
    for (int index = 0; index < statement.getBindParameterCount(); ++index) {
        if (const QVariant value = values.value(index); value.isValid())
            statement.bind(index + 1, textForm(value).toStdString());
    }

    QStringList keys;
    for (int index = 0; index < statement.getColumnCount(); ++index)
        keys.append(statement.getColumnName(index));

    Rows rows;
    while (statement.executeStep()) {
        QVariantList texts;
        for (int index = 0; index < keys.size(); ++index)
            texts.append(QString::fromStdString(statement.getColumn(index).getString()));
        rows.append({keys, texts});
    }
    return rows;
}

void ServerState::transact(const std::function<void()>& work)
{
    SQLite::Transaction transaction(*m_database);
    work();
    transaction.commit();
}

void ServerState::publish(const QList<ChangeRow>& changes)
{
    transact([&] {
        for (const ChangeRow& row : changes) {
            query("INSERT INTO Journal VALUES (NULL, '', ?, ?, ?, ?, ?)",
                  {row.commandType, row.tableName, row.shellCommand, row.shellFilter, row.tableKey});
        }
    });
}

Rows ServerState::changesFor(const QString& regID, const QString& dataDate)
{
    // A date that was not given out here is that of a fresh installation. A visitor who has signed in since
    // the date was given needs their whole planner, however old.
    Rows changes = query(R"(
        SELECT CommandType, TableName, ShellCommand, ShellFilter, TableKey
        FROM Journal j
        LEFT JOIN DataDates held ON held.DataDate = ?2 AND j.RegID IN ('', held.RegID)
        WHERE j.RegID IN ('', ?1) AND j.Position > coalesce(held.Position, 0)
        ORDER BY j.Position)",
                         {regID, dataDate});
    if (!changes.isEmpty()) {
        const QString assignment = "AppDataSyncDate='" + dataDateFor(regID, dataDate) + "'";
        changes.append({changes.first().keys(), {"UPDATE", "MobileConfig", assignment, "rowid", "1"}});
    }
    return changes;
}

/// A new date for the journal as it stands: now, unless that is no later than a date already in use.
QString ServerState::dataDateFor(const QString& regID, const QString& previous)
{
    return query(R"(
        INSERT INTO DataDates
        SELECT max(datetime('now'), coalesce(datetime(?2, '+1 second'), ''),
                   coalesce((SELECT datetime(max(DataDate), '+1 second') FROM DataDates), '')),
               ?1, (SELECT max(Position) FROM Journal)
        RETURNING DataDate)",
                 {regID, previous})
        .first()
        .text("DataDate");
}
