#pragma once

#include "globals/Request.h"
#include "models/Row.h"
#include "models/SqlConnection.h"
#include "sync/CallsInFlight.h"
#include "sync/PlannerChange.h"

#include <QObject>

#include <optional>

struct AppState;
struct Platform;

/// The remote calls that wait in storage for the server's answer or for a synchronisation's replay.
///
/// They live in a file of their own beside the show database, made when the first call is stored, on a
/// connection that no synchronisation holds up. A change is stored before anything else happens to it, and
/// its call is deleted only once the server has answered it, so that a kill at any moment leaves it to a
/// later start. The calls of one planner entry reach the server one at a time and in the order of storing:
/// the next is sent only once the one before has been settled.
class StoredCalls : public QObject
{
    Q_OBJECT

public:
    /// A call as it was stored, and the calls of the same entry stored before it.
    struct Kept
    {
        StoredCall call;
        QList<StoredCall> ahead;
    };

    /// Starts to open the file beside the show database of \a model, if there is one. A damaged one is set
    /// aside, and the device's planner is stored anew in its place, for the server to take. failed() follows
    /// if the file cannot be opened or written.
    StoredCalls(DBModel& model, const RemotingQueue& remote, Platform& platform, const AppState& state);

    /// The file of the stored calls that belong to the show database at \a showPath, and so to its server.
    static QString pathBeside(const QString& showPath);
    const QString& filePath() const { return m_path; }

    /// Stores the call of \a change, and answers once it is on the disk: with it, or with nothing if it could
    /// not be stored.
    Request<std::optional<Kept>> store(const PlannerChange& change);
    /// Stores the call that tells the server that the device \a deviceID is up to date, for the next replay.
    void storeDeviceUpToDate(const QString& deviceID);

    /// Takes \a kept on to send it, as soon as it has been answered by store(). Answers true once every call
    /// ahead of it has been accepted and deleted, and false if one of them is left to a replay: the sender
    /// then releases it, for the replay to send behind that one.
    Request<bool> turnOf(const Kept& kept);
    /// Takes \a call on for a replay, which sends the calls in their order.
    void takeForReplay(const StoredCall& call) { m_inFlight.add(call); }
    /// The server has answered \a call: it is deleted if \a isDone, and left to the next replay otherwise.
    /// Answers once it is settled, with whether it is gone.
    Request<bool> settle(const StoredCall& call, bool isDone);
    /// Nobody will hear the answer to \a call, so it is left to the next replay.
    void release(const StoredCall& call) { land(call, false); }

    /// Every stored call, newest first, also among those stored within one second.
    Request<Rows> getRemotingQueue();
    /// Whether \a call has been taken on to be sent, so that a replay leaves it to the answer that is coming.
    bool isOnItsWay(const Row& call) const { return m_inFlight.contains(call); }
    /// Sends \a call as its operation says; nothing for an operation that no stored call stands for.
    std::optional<Request<RemotingEvent>> resend(const StoredCall& call, RemotingQueue& remote) const;

    /// Writes the stored changes of the visitor \a regID on the device again, behind whatever the show
    /// database has been asked so far, and answers once they are written. A kill may have come between
    /// storing a change and writing it, and a download may lack the changes that the server had not heard
    /// of when it answered.
    Request<bool> rewrite(const QString& regID);

    /// Answered once the file is open, or known to be missing.
    Request<bool> opened() const { return m_opened.request(); }
    /// For work that no other job may come between. Nothing is open while there is no file.
    SqlConnection& connection() { return m_connection; }

signals:
    /// The stored calls cannot be kept. \a message is for the visitor.
    void failed(const QString& message);

private:
    struct Turn
    {
        StoredCall call;
        QList<StoredCall> ahead;
        Responder<bool> responder;
    };

    void open();
    void recover();
    void openFile(bool isAtStart);
    /// Moves the calls that an earlier build kept in the show database into the file.
    void moveOldCalls();
    Request<std::optional<Kept>> remotingQueueAdd(StoredCall call,
                                                  const std::optional<PlannerChange>& change);
    /// Runs \a job once the opening is done, after making the file first if \a makesFile; answers with
    /// nothing if there is no file.
    template <typename Job, typename Result = std::invoke_result_t<Job&, SQLite::Database&>>
    Request<std::optional<Result>> afterOpening(Job job, bool makesFile = false);
    /// \a call is no longer on its way: gone from storage, or left there for a replay.
    void land(const StoredCall& call, bool isGone);

    DBModel& m_model;
    const RemotingQueue& m_remote;
    Platform& m_platform;
    const AppState& m_state;
    const QString m_path;
    SqlConnection m_connection{"stored calls", "stored calls"};
    /// Answered once the file is open, or known to be missing.
    Responder<bool> m_opened;
    bool m_hasFile = false;
    CallsInFlight m_inFlight;
    QList<Turn> m_turns;
};
