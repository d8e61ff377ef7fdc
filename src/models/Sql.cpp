#include "models/Sql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

void bindValue(SQLite::Statement& statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        statement.bind(index);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        statement.bind(index, static_cast<std::int64_t>(value.toLongLong()));
        break;
    case QMetaType::Double:
        statement.bind(index, value.toDouble());
        break;
    default:
        statement.bind(index, value.toString().toStdString());
    }
}

QVariant valueOf(const SQLite::Column& column)
{
    const int type = column.getType();
    if (type == SQLite::Null)
        return {};
    if (type == SQLite::INTEGER)
        return static_cast<qlonglong>(column.getInt64());
    if (type == SQLite::FLOAT)
        return column.getDouble();
    const char* text = column.getText();
    return QString::fromUtf8(text, column.getBytes());
}

} // namespace

Rows runSql(SQLite::Database& database, const QString& sql, const Binds& binds)
{
    SQLite::Statement statement(database, sql.toStdString());
    for (const auto& [name, value] : binds) {
        if (const int index = statement.getIndex(name.constData()))
            bindValue(statement, index, value);
    }

    QStringList keys;
    for (int index = 0; index < statement.getColumnCount(); ++index)
        keys.append(QString::fromUtf8(statement.getColumnName(index)));

    Rows rows;
    while (statement.executeStep()) {
        QVariantList values;
        values.reserve(keys.size());
        for (int index = 0; index < keys.size(); ++index)
            values.append(valueOf(statement.getColumn(index)));
        rows.emplace_back(keys, std::move(values));
    }
    return rows;
}
