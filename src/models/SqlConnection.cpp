#include "models/SqlConnection.h"

#include "models/CaseFoldedLike.h"
#include "models/Sql.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryFile>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace {

Q_LOGGING_CATEGORY(lcSql, "guide.sql", QtWarningMsg)

/// Where the file cannot keep a write-ahead log, a reading waits for the lock of a long transaction, as it
/// would behind it on the writing connection, rather than come back empty.
constexpr int ReadingBusyTimeoutMs = 10 * 60 * 1000;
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

/// Whether SQLite can read the whole file \a path, and \a check passes on it.
bool isSound(const QString& path, const SqlConnection::Check& check)
{
    try {
        SQLite::Database database(path.toStdString(), SQLite::OPEN_READONLY);
        const Rows findings = runSql(database, "PRAGMA quick_check");
        if (findings.size() != 1 || findings.first().text("quick_check") != "ok") {
            qCWarning(lcSql) << "The copy" << path << "is damaged:" << findings.value(0).text("quick_check");
            return false;
        }
        if (check)
            check(database);
        return true;
    } catch (const SQLite::Exception& error) {
        qCWarning(lcSql) << "The copy" << path << "cannot be read:" << error.what();
        return false;
    }
}

/// Why nothing can be written to the database at \a path, or an empty text. SQLite opens a read-only file for
/// reading alone, and a folder that takes no new files fails only the first write, which needs a journal
/// there.
QString unwritable(const QString& path, SQLite::Database& database)
{
    if (sqlite3_db_readonly(database.getHandle(), "main") == 1)
        return "the file is read-only";
    QTemporaryFile probe(QFileInfo(path).dir().filePath(".write-check-XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

} // namespace

SqlConnection::SqlConnection(const QString& thread, QString contents)
    : m_contents(std::move(contents))
{
    m_thread.setObjectName(thread);
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

SqlConnection::~SqlConnection()
{
    // A place that was never filled holds up no write.
    for (Waiting& waiting : m_waiting) {
        if (waiting.job)
            m_thread.start(std::move(waiting.job));
    }
    m_thread.waitForDone();
}

struct SqlConnection::Place::State
{
    bool isFilled = false;
    std::vector<std::function<void()>> jobs;
};

/// Gives the place up, empty, if nobody has filled it.
struct SqlConnection::Place::Holder
{
    Holder() = default;
    Q_DISABLE_COPY_MOVE(Holder)
    ~Holder()
    {
        if (connection && !state->isFilled)
            connection->fill(*state, {});
    }

    QPointer<SqlConnection> connection;
    std::shared_ptr<State> state;
};

SqlConnection::Place::Place(std::shared_ptr<Holder> holder)
    : m_holder(std::move(holder))
{}

void SqlConnection::Place::fill(const std::function<void()>& asks) const
{
    if (m_holder->connection)
        m_holder->connection->fill(*m_holder->state, asks);
}

SqlConnection::Place SqlConnection::keepPlace()
{
    auto holder = std::make_shared<Place::Holder>();
    holder->connection = this;
    holder->state = std::make_shared<Place::State>();
    m_waiting.push_back({holder->state, {}});
    return Place(std::move(holder));
}

void SqlConnection::submit(std::function<void()> job, bool isAhead)
{
    if (m_filling && !isAhead)
        m_filling->jobs.push_back(std::move(job));
    else if (m_waiting.empty() || isAhead)
        m_thread.start(std::move(job));
    else
        m_waiting.push_back({nullptr, std::move(job)});
}

void SqlConnection::fill(Place::State& place, const std::function<void()>& asks)
{
    if (place.isFilled)
        return;
    Place::State* const outer = std::exchange(m_filling, &place);
    if (asks)
        asks();
    m_filling = outer;
    place.isFilled = true;
    startWaiting();
}

void SqlConnection::startWaiting()
{
    while (!m_waiting.empty()) {
        Waiting& first = m_waiting.front();
        if (first.place && !first.place->isFilled)
            return;
        if (first.place) {
            for (std::function<void()>& job : first.place->jobs)
                m_thread.start(std::move(job));
        } else {
            m_thread.start(std::move(first.job));
        }
        m_waiting.pop_front();
    }
}

Request<QString> SqlConnection::open(const QString& path, const QString& original, Check check)
{
    return enqueue<QString>([this, path, original, check = std::move(check)]() -> QString {
        if (!original.isEmpty()) {
            // The copy is checked beside the place that it is to take, so that a bad one never takes it.
            const QString copy = path + ".new";
            if (const QString reason = copyWhole(original, copy); !reason.isEmpty()) {
                qCWarning(lcSql) << "Cannot copy" << original << "to" << copy << reason;
                return "The " + m_contents + " could not be copied to this device (" + reason + ").";
            }
            if (!isSound(copy, check)) {
                QFile::remove(copy);
                return "The " + m_contents + " that came with the guide could not be read.";
            }
            if (QFile file(copy); !file.rename(path)) {
                qCWarning(lcSql) << "Cannot move" << copy << "to" << path << file.errorString();
                QFile::remove(copy);
                return "The " + m_contents + " could not be copied to this device (" + file.errorString()
                       + ").";
            }
        }
        return keepOpen(path, SQLite::OPEN_READWRITE);
    });
}

Request<QString> SqlConnection::openOrCreate(const QString& path, const QString& schema)
{
    return enqueue<QString>([this, path, schema] {
        QDir().mkpath(QFileInfo(path).path());
        return keepOpen(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, schema);
    });
}

Request<QString> SqlConnection::openForReading(const QString& path)
{
    return enqueue<QString>(
        [this, path] { return keepOpen(path, SQLite::OPEN_READONLY, {}, ReadingBusyTimeoutMs); });
}

Request<bool> SqlConnection::close()
{
    return enqueue<bool>([this] {
        m_statements.reset();
        return std::exchange(m_database, nullptr) != nullptr;
    });
}

QString SqlConnection::keepOpen(const QString& path, int flags, const QString& schema, int busyTimeoutMs)
{
    std::unique_ptr<SQLite::Database> database;
    try {
        // Only this thread ever uses the connection, so SQLite need not lock it for every value read.
        database = std::make_unique<SQLite::Database>(path.toStdString(), flags | SQLite::OPEN_NOMUTEX,
                                                      busyTimeoutMs);
        addCaseFoldedLike(database->getHandle());
        if (!schema.isEmpty())
            database->exec(schema.toStdString());
    } catch (const SQLite::Exception& error) {
        qCWarning(lcSql) << "Cannot open" << path << error.what();
        return "The " + m_contents + " on this device could not be opened.";
    }
    // Every write of the visitor's would be lost, so the guide does not go on.
    const bool isForReading = (flags & SQLite::OPEN_READONLY) != 0;
    if (const QString reason = isForReading ? QString() : unwritable(path, *database); !reason.isEmpty()) {
        qCWarning(lcSql) << "Cannot write to" << path << reason;
        return "This device does not let the guide save its " + m_contents + " (" + reason + ").";
    }
    // The statements belong to the connection that prepared them.
    m_statements.reset();
    m_database = std::move(database);
    m_statements = std::make_unique<PreparedStatements>(*m_database);
    return {};
}

Request<std::optional<Rows>> SqlConnection::query(const QString& sql, Binds binds)
{
    return run(
        [this, sql, binds = std::move(binds)](SQLite::Database&) { return m_statements->run(sql, binds); });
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
