/*
 * Turns downloaded change rows into SQL and runs them in one transaction. The rows are moved out
 * at the first run, while the size, the progress count and the cancel flag stay readable from
 * another thread. Leaving early, by return or exception, destroys the uncommitted transaction,
 * which rolls it back.
 */
#include "sync/ChangeBatch.h"

#include "globals/Text.h"

#include <QLoggingCategory>
#include <QStringBuilder>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// Apart from the run's own, since there may be hundreds of thousands.
Q_LOGGING_CATEGORY(lcSync, "guide.sync.statements", QtWarningMsg)

const QString CommandType = "CommandType";
const QString TableName = "TableName";
const QString ShellCommand = "ShellCommand";
const QString ShellFilter = "ShellFilter";
const QString TableKey = "TableKey";

} // namespace

// ShellFilter has two roles. In an INSERT it is the list of values: table Hall, command (ID) and
// filter '7' give INSERT INTO Hall (ID) VALUES ('7'). Otherwise it is the column compared with
// TableKey.
QString ChangeBatch::statementOf(const QVariantMap& row)
{
    // The fields are the show server's own SQL, quoted by it.
    const auto field = [&row](const QString& name) { return textForm(row.value(name)); };
    const auto where = [&]() -> QString {
        return u" WHERE " % field(ShellFilter) % u"='" % field(TableKey) % u"'";
    };

    const QString type = field(CommandType);
    if (type == u"INSERT") {
        return u"INSERT INTO " % field(TableName) % u" " % field(ShellCommand) % u" VALUES ("
               % field(ShellFilter) % u")";
    }
    if (type == u"DELETE")
        return u"DELETE FROM " % field(TableName) % where();
    if (type == u"UPDATE")
        return u"UPDATE " % field(TableName) % u" SET " % field(ShellCommand) % where();
    return {};
}

ChangeBatch::ChangeBatch(QVariantList rows)
    : m_rows(std::move(rows))
    , m_size(m_rows.size())
{}

bool ChangeBatch::applyTo(SQLite::Database& database)
{
    // Freeing a long list takes several frames' time, so it ends on this thread.
    const QVariantList rows = std::move(m_rows);

    SQLite::Transaction transaction(database);
    for (const QVariant& row : rows) {
        if (m_isCancelled)
            return false;
        const QString statement = statementOf(row.toMap());
        if (statement.isEmpty()) {
            qCWarning(lcSync) << "A change row is of an unknown kind:" << row.toMap().value(CommandType);
            return false;
        }
        qCDebug(lcSync).noquote() << statement;
        database.exec(statement.toUtf8().constData());
        // Counts statements run, not committed, and keeps its value after a rollback.
        ++m_applied;
    }
    // Catches a cancel that came during the last statement; one that comes later no longer stops
    // the commit.
    if (m_isCancelled)
        return false;
    transaction.commit();
    return true;
}
