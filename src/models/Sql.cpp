#include "models/Sql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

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

} // namespace

Rows runSql(SQLite::Database& database, const QString& sql, const Binds& binds)
{
    sqlite3* handle = database.getHandle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    check(handle,
          sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &prepared, nullptr));
    const Statement statement(prepared, &sqlite3_finalize);
    if (!prepared)
        throw SQLite::Exception("The statement is empty");

    for (const auto& [name, value] : binds) {
        if (const int index = sqlite3_bind_parameter_index(prepared, name.constData()))
            bindValue(handle, prepared, index, value);
    }

    const int columnCount = sqlite3_column_count(prepared);
    QStringList keys;
    keys.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        keys.append(QString::fromUtf8(sqlite3_column_name(prepared, column)));

    auto block = std::make_shared<RowBlock>(std::move(keys));
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
        for (int column = 0; column < columnCount; ++column)
            addCell(*block, prepared, column);
    }
    if (code != SQLITE_DONE)
        throw SQLite::Exception(handle, code);
    return rowsOf(block);
}
