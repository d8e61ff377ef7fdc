#pragma once

#include <SQLiteCpp/Database.h>

#include <QList>
#include <QStringList>
#include <QVariant>

#include <map>
#include <utility>

/// The show database while it is being made. It takes its place at `path` only on `finish`.
class ShowDatabase
{
public:
    using Values = QList<std::pair<QString, QVariant>>;

    /// Starts from the schema, the named commands and the hand-written rows.
    explicit ShowDatabase(const QString& path);

    /// A null value or a null text is stored as NULL.
    void insert(const QString& table, const Values& values);
    QList<QStringList> rows(const QString& query);
    /// The first value of each row.
    QStringList column(const QString& query);
    int count(const QString& table);

    void finish();

private:
    void addCommands(const QString& file);

    QString m_path;
    SQLite::Database m_database;
    std::map<QString, SQLite::Statement> m_inserts;
};
