/*
 * Judges the file of stored calls and, if it is damaged, rebuilds it from calls that the caller
 * still holds. The replacement runs in a fixed order: copy the damaged file and its journal aside,
 * fill a new file next to it, remove the old journal, then rename the new file into place. A
 * failure to copy, fill or rename is logged and answered with nothing.
 */
#include "sync/CallsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <filesystem>

namespace {

Q_LOGGING_CATEGORY(lcCalls, "guide.calls", QtWarningMsg)

/// A name beside \a path that says what the file is and when it was set aside, and that no file has yet.
QString asideName(const QString& path)
{
    // For calls.db the name is calls.damaged- with the time and .db; if that is taken, the same
    // name ending in -2.db is tried, then -3.db.
    const QFileInfo file(path);
    const QString stem = file.dir().filePath(file.completeBaseName() + ".damaged-"
                                             + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    QString name = stem + ".db";
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = stem + '-' + QString::number(number) + ".db";
    return name;
}

} // namespace

namespace CallsFile {

const QString Schema = R"(
    CREATE TABLE IF NOT EXISTS RemotingQueue (
        FunctionCall       TEXT,
        FunctionParameters TEXT, -- the arguments joined by "|"
        DateInserted       TEXT
    );)";

Health healthOf(const QString& path)
{
    if (!QFileInfo::exists(path))
        return Health::Missing;
    try {
        // Read and write, so that a journal left by a kill is rolled back first.
        SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE);
        // SQLite answers a healthy file with the single row "ok", and a damaged one with rows that
        // describe the findings.
        const Rows findings = runSql(database, "PRAGMA quick_check");
        if (findings.size() == 1 && findings.first().text("quick_check") == "ok")
            return Health::Sound;
        qCWarning(lcCalls) << "The stored calls in" << path
                           << "are damaged:" << findings.value(0).text("quick_check");
        return Health::Damaged;
    } catch (const SQLite::Exception& error) {
        // The low byte is the primary result code: an extended code such as 267 gives 267 & 0xff =
        // 11, which is SQLITE_CORRUPT.
        const int code = error.getErrorCode() & 0xff;
        // A file that is merely locked, for example, must not be taken for damaged and replaced.
        if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT)
            return Health::Sound;
        qCWarning(lcCalls) << "The stored calls in" << path << "cannot be read:" << error.what();
        return Health::Damaged;
    }
}

Binds bindsOf(const StoredCall& call)
{
    return {{"@FunctionCall", call.functionCall},
            {"@FunctionParameters", call.functionParameters},
            {"@DateInserted", call.dateInserted}};
}

std::optional<QString> replaceDamaged(const QString& path, const QList<StoredCall>& calls,
                                      const QString& insert)
{
    const QString aside = asideName(path);
    const QString journal = path + "-journal";
    const QString fresh = path + ".new";
    // SQLite looks for a journal under the database's own name plus "-journal", so the copy's
    // journal is named after the copy.
    if (!QFile::copy(path, aside)
        || (QFileInfo::exists(journal) && !QFile::copy(journal, aside + "-journal"))) {
        qCWarning(lcCalls) << "The damaged stored calls cannot be set aside as" << aside;
        return std::nullopt;
    }
    try {
        // An attempt that was cut short may have left these. Its table would be accepted as it is,
        // and its calls would then be stored twice.
        QFile::remove(fresh);
        QFile::remove(fresh + "-journal");
        // Closed at the end of this block, so the new file is no longer open when it is renamed.
        SQLite::Database database(fresh.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec(Schema.toStdString());
        SQLite::Transaction transaction(database);
        for (const StoredCall& call : calls)
            runSql(database, insert, bindsOf(call));
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        qCWarning(lcCalls) << "The stored calls cannot be made anew:" << error.what();
        return std::nullopt;
    }
    // A journal of the damaged file would be played into the new one.
    std::error_code failure;
    std::filesystem::remove(journal.toStdString(), failure);
    // This rename replaces an existing target, which QFile::rename refuses to do.
    std::filesystem::rename(fresh.toStdString(), path.toStdString(), failure);
    if (failure) {
        qCWarning(lcCalls) << "The new stored calls cannot take the place of the damaged ones:"
                           << failure.message().c_str();
        return std::nullopt;
    }
    return aside;
}

} // namespace CallsFile
