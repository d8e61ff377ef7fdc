/*
 * Builds the show in an in-memory SQLite database, within one transaction that the constructor
 * begins and `finish` commits. A run that fails before `finish` therefore leaves an earlier file
 * at the path as it was. Queries see inserted rows at once, since they use the same connection.
 */
#include "ShowDatabase.h"

#include "Files.h"
#include "globals/AppConfig.h"

#include <QRegularExpression>

ShowDatabase::ShowDatabase(const QString& path)
    : m_path(path)
    , m_database(":memory:", SQLite::OPEN_READWRITE)
{
    m_database.exec(readText(GUIDE_DATA_DIR "/schema.sql").toStdString());
    m_database.exec("BEGIN");
    for (const QString& file : filesIn(GUIDE_DATA_DIR "/commands"))
        addCommands(file);
    for (const QString& file : filesIn(SHOW_SOURCE_DIR "/seed")) {
        // Labels keep line breaks, so a text that is only wrapped in its file must lose them.
        static const QRegularExpression wrap("\n +");
        const QString seed =
            readText(file).replace(wrap, " ").replace("{server}", AppConfig::stagingServerURL);
        m_database.exec(seed.toStdString());
    }
}

void ShowDatabase::addCommands(const QString& file)
{
    static const QRegularExpression comment("^--.*\n", QRegularExpression::MultilineOption);
    // The added line break lets a marker on the very first line split like the others. Whatever
    // comes before the first marker is dropped.
    const QStringList commands = ('\n' + readText(file)).split("\n-- name: ").sliced(1);
    for (const QString& command : commands) {
        insert("MobileCommands", {{"FunctionName", command.section('\n', 0, 0).trimmed()},
                                  {"Command", command.section('\n', 1).remove(comment).trimmed()}});
    }
}

void ShowDatabase::insert(const QString& table, const Values& values)
{
    QStringList columns;
    for (const auto& [name, value] : values)
        columns.append(name);
    const QString sql =
        QString("INSERT INTO %1 (%2) VALUES (@%3)").arg(table, columns.join(", "), columns.join(", @"));
    // Statements are kept by their SQL, so rows with the same table and columns in the same order
    // share one. Parameters are numbered as they appear, which is why `index + 1` fits.
    SQLite::Statement& statement = m_inserts.try_emplace(sql, m_database, sql.toStdString()).first->second;

    statement.reset();
    // Nulls are skipped below, so without this they would store the previous row's text.
    statement.clearBindings();
    for (int index = 0; index < values.size(); ++index) {
        if (const QString text = values.at(index).second.toString(); !text.isNull())
            statement.bind(index + 1, text.toStdString());
    }
    statement.exec();
}

QList<QStringList> ShowDatabase::rows(const QString& query)
{
    SQLite::Statement statement(m_database, query.toStdString());
    QList<QStringList> rows;
    while (statement.executeStep()) {
        QStringList& row = rows.emplace_back();
        // NULL comes back as an empty text, so callers cannot tell the two apart.
        for (int index = 0; index < statement.getColumnCount(); ++index)
            row.append(statement.getColumn(index).getText());
    }
    return rows;
}

QStringList ShowDatabase::column(const QString& query)
{
    QStringList values;
    for (const QStringList& row : rows(query))
        values.append(row.first());
    return values;
}

int ShowDatabase::count(const QString& table)
{
    return column("SELECT count(*) FROM " + table).first().toInt();
}

void ShowDatabase::finish()
{
    // VACUUM cannot run inside a transaction, and VACUUM INTO refuses a file with content, so both
    // the commit and the removal must come first. With the transaction gone, a second call would
    // fail.
    m_database.exec("COMMIT");
    QFile::remove(withFolder(m_path));
    SQLite::Statement save(m_database, "VACUUM INTO ?");
    save.bind(1, m_path.toStdString());
    save.exec();
}
