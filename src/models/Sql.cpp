#include "models/Sql.h"

#include <QLoggingCategory>
#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcSql, "guide.sql", QtWarningMsg)

void check(sqlite3* database, int code)
{
    if (code != SQLITE_OK)
        throw SQLite::Exception(database, code);
}

void bindValue(sqlite3* database, sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        check(database, sqlite3_bind_null(statement, index));
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        check(database, sqlite3_bind_int64(statement, index, value.toLongLong()));
        break;
    case QMetaType::Double:
        check(database, sqlite3_bind_double(statement, index, value.toDouble()));
        break;
    default: {
        const QByteArray text = value.toString().toUtf8();
        check(database, sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                                          SQLITE_TRANSIENT));
    }
    }
}

/// Reads the cell by way of its value, which saves SQLite finding the column for each question about it.
/// Only this thread uses the connection, so the value needs no protection.
void addCell(RowBlock& block, sqlite3_stmt* statement, int column)
{
    sqlite3_value* value = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        block.addNull();
        break;
    case SQLITE_INTEGER:
        block.addInteger(sqlite3_value_int64(value));
        break;
    case SQLITE_FLOAT:
        block.addReal(sqlite3_value_double(value));
        break;
    default: {
        // A blob is read as the text it holds.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        block.addText(text, sqlite3_value_bytes(value));
    }
    }
}

/// Prepares \a sql, which must hold a statement.
sqlite3_stmt* prepare(sqlite3* database, const QString& sql, unsigned flags)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    check(database, sqlite3_prepare_v3(database, text.constData(), static_cast<int>(text.size()), flags,
                                       &prepared, nullptr));
    if (!prepared)
        throw SQLite::Exception("The statement is empty");
    return prepared;
}

Rows runPrepared(sqlite3* database, sqlite3_stmt* statement, const Binds& binds)
{
    for (const auto& [name, value] : binds) {
        if (const int index = sqlite3_bind_parameter_index(statement, name.constData()))
            bindValue(database, statement, index, value);
        else
            // Not a warning: a command may leave a bind unused that every request gives it, as the keyword
            // search does with the visitor. But a misspelt name, or one in another case, would leave its
            // parameter null.
            qCDebug(lcSql) << "The statement has no parameter" << name
                           << "for its bind:" << sqlite3_sql(statement);
    }

    const int columnCount = sqlite3_column_count(statement);
    QStringList keys;
    keys.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        keys.append(QString::fromUtf8(sqlite3_column_name(statement, column)));

    auto block = std::make_shared<RowBlock>(std::move(keys));
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; column < columnCount; ++column)
            addCell(*block, statement, column);
    }
    if (code != SQLITE_DONE)
        throw SQLite::Exception(database, code);
    return rowsOf(block);
}

} // namespace

Rows runSql(SQLite::Database& database, const QString& sql, const Binds& binds)
{
    sqlite3* handle = database.getHandle();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepare(handle, sql, 0),
                                                                               &sqlite3_finalize);
    return runPrepared(handle, statement.get(), binds);
}

PreparedStatements::PreparedStatements(SQLite::Database& database)
    : m_database(database)
{}

PreparedStatements::~PreparedStatements()
{
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
}

Rows PreparedStatements::run(const QString& sql, const Binds& binds)
{
    sqlite3* handle = m_database.getHandle();
    auto found = std::ranges::find(m_statements, sql, &Prepared::first);
    if (found == m_statements.end()) {
        if (m_statements.size() == Kept) {
            sqlite3_finalize(m_statements.front().second);
            m_statements.erase(m_statements.begin());
        }
        m_statements.emplace_back(sql, prepare(handle, sql, SQLITE_PREPARE_PERSISTENT));
    } else {
        std::rotate(found, found + 1, m_statements.end());
    }

    sqlite3_stmt* statement = m_statements.back().second;
    // Left as a new one would be, with no values bound and nothing under way.
    const auto reset = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    return runPrepared(handle, statement, binds);
}
