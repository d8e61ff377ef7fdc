#pragma once

#include "globals/Request.h"
#include "models/Sql.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace SQLite {
class Database;
}

/// A connection to one SQLite file, on a thread of its own. Jobs run whole, first in, first out, and their
/// answers reach the thread that asked in the same order.
class SqlConnection : public QObject
{
    Q_OBJECT

public:
    /// \a thread names the connection's thread. \a contents says what the file holds, in words for the
    /// visitor such as "show data".
    SqlConnection(const QString& thread, QString contents);
    /// Finishes the jobs still queued, so that no write is lost. They are not answered.
    ~SqlConnection() override;

    /// A test of a new copy that throws if the copy will not do.
    using Check = std::function<void(SQLite::Database&)>;

    /// Opens the file \a path, after copying \a original there if one is given. The copy takes that place
    /// only once SQLite finds it whole and \a check passes on it; otherwise \a path stays as it was. A file
    /// that cannot be written, or that lies in a folder that takes no files, is not kept open. Answers with
    /// what went wrong, in words for the visitor, or with an empty text.
    Request<QString> open(const QString& path, const QString& original = {}, Check check = {});
    /// Opens the file \a path, making an empty one if there is none, and runs \a schema on it. Answers as
    /// open() does.
    Request<QString> openOrCreate(const QString& path, const QString& schema);
    /// Opens the file \a path for reading alone: SQLite refuses every write on the connection. Answers as
    /// open() does.
    Request<QString> openForReading(const QString& path);
    /// Closes the file once the jobs before have run. Later jobs find no database.
    Request<bool> close();

    /// Runs \a sql with \a binds as runSql() does, by the statement prepared the last time, and answers with
    /// its rows: with nothing if it fails or if the database is not open.
    Request<std::optional<Rows>> query(const QString& sql, Binds binds);

    /// Runs \a job with the database on the connection's thread and answers with what it returns: with
    /// nothing if it throws or if the database is not open.
    template <typename Job, typename Result = std::invoke_result_t<Job&, SQLite::Database&>>
    Request<std::optional<Result>> run(Job job)
    {
        return enqueue<std::optional<Result>>([this, job = std::move(job)]() mutable {
            std::optional<Result> result;
            attempt([&](SQLite::Database& database) { result = job(database); });
            return result;
        });
    }

    /// Runs \a job on the connection's thread in its turn, open or not, for work on the files themselves.
    template <typename Job, typename Result = std::invoke_result_t<Job&>>
    Request<Result> runOnThread(Job job)
    {
        return enqueue<Result>(std::move(job));
    }

    /// A place kept among the jobs for those that can be asked for only later, as the write of a change once
    /// its stored call is on the disk. The jobs asked for after it wait for it, so that a reading asked for
    /// after a tap finds the tap. When the last copy goes unfilled, the place is given up.
    class Place
    {
    public:
        /// The jobs that \a asks asks for take this place, ahead of those that wait behind it. Only the first
        /// fill counts.
        void fill(const std::function<void()>& asks) const;

    private:
        friend class SqlConnection;
        struct State;
        struct Holder;
        explicit Place(std::shared_ptr<Holder> holder);
        std::shared_ptr<Holder> m_holder;
    };
    Place keepPlace();

    /// Runs \a job as run() does, but ahead of the jobs that wait behind kept places: for work that none of
    /// them bears on, and that the filling of a place may wait for.
    template <typename Job, typename Result = std::invoke_result_t<Job&, SQLite::Database&>>
    Request<std::optional<Result>> runAhead(Job job)
    {
        return enqueue<std::optional<Result>>(
            [this, job = std::move(job)]() mutable {
                std::optional<Result> result;
                attempt([&](SQLite::Database& database) { result = job(database); });
                return result;
            },
            true);
    }

    /// How long a statement waits for the lock of another connection of the file.
    static constexpr int BusyTimeoutMs = 5000;

private:
    template <typename Answer>
    Request<Answer> enqueue(std::function<Answer()> work, bool isAhead = false)
    {
        Responder<Answer> responder;
        const Request<Answer> request = responder.request();
        submit(
            [this, work = std::move(work), responder = std::move(responder)]() mutable {
                // The responder travels on, so that the asker's handlers are never destroyed on this thread.
                auto deliver = [responder = std::move(responder), answer = work()] {
                    responder.answer(answer);
                };
                QMetaObject::invokeMethod(this, std::move(deliver), Qt::QueuedConnection);
            },
            isAhead);
        return request;
    }

    /// A job that waits behind a kept place, or a kept place.
    struct Waiting
    {
        std::shared_ptr<Place::State> place;
        std::function<void()> job;
    };

    void submit(std::function<void()> job, bool isAhead);
    void fill(Place::State& place, const std::function<void()>& asks);
    /// Starts the jobs that no unfilled place holds up any longer.
    void startWaiting();

    /// Keeps the file \a path open, or answers with what went wrong, in words for the visitor.
    QString keepOpen(const QString& path, int flags, const QString& schema = {},
                     int busyTimeoutMs = BusyTimeoutMs);
    void attempt(const std::function<void(SQLite::Database&)>& job);

    /// Only the jobs touch these.
    std::unique_ptr<SQLite::Database> m_database;
    std::unique_ptr<PreparedStatements> m_statements;
    const QString m_contents;
    /// The asker's thread alone touches these.
    std::deque<Waiting> m_waiting;
    Place::State* m_filling = nullptr;
    QThreadPool m_thread;
};
