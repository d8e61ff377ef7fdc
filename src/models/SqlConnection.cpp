#include "models/SqlConnection.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <SQLiteCpp/Database.h>

namespace {

Q_LOGGING_CATEGORY(lcSql, "guide.sql", QtWarningMsg)

constexpr int BusyTimeoutMs = 5000;
constexpr qint64 CopyChunkBytes = 1 << 20;

/// The reason why the copy could not be made, or an empty text.
QString copyWhole(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();

    QDir().mkpath(QFileInfo(to).path());
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return target.errorString();

    while (!source.atEnd()) {
        const QByteArray chunk = source.read(CopyChunkBytes);
        if (chunk.isEmpty())
            return source.errorString();
        target.write(chunk);
    }
    // A failed write fails the commit.
    return target.commit() ? QString() : target.errorString();
}

} // namespace

SqlConnection::SqlConnection()
{
    m_thread.setObjectName("database");
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

SqlConnection::~SqlConnection()
{
    m_thread.waitForDone();
}

Request<QString> SqlConnection::open(const QString& path, const QString& original)
{
    return enqueue<QString>([this, path, original]() -> QString {
        if (!original.isEmpty()) {
            if (const QString reason = copyWhole(original, path); !reason.isEmpty()) {
                qCWarning(lcSql) << "Cannot copy" << original << "to" << path << reason;
                return "The show data could not be copied to this device (" + reason + ").";
            }
        }
        try {
            // Only this thread ever uses the connection, so SQLite need not lock it for every value read.
            m_database = std::make_unique<SQLite::Database>(
                path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, BusyTimeoutMs);
            return {};
        } catch (const SQLite::Exception& error) {
            qCWarning(lcSql) << "Cannot open" << path << error.what();
            return "The show data on this device could not be opened.";
        }
    });
}

void SqlConnection::attempt(const std::function<void(SQLite::Database&)>& job)
{
    if (!m_database)
        return;
    try {
        job(*m_database);
    } catch (const std::exception& error) {
        qCWarning(lcSql) << "A statement failed:" << error.what();
    }
}
