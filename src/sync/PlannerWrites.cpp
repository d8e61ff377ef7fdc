#include "sync/PlannerWrites.h"

#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"

#include <algorithm>

namespace {

using Kind = PlannerChange::Kind;

/// The calls stored before \a stored that change the same entry as \a change, and so are to reach the server
/// ahead of it.
QList<StoredCall> storedAhead(SQLite::Database& database, const PlannerChange& change,
                              const StoredCall& stored)
{
    QList<StoredCall> ahead;
    const Rows older = runSql(database, "SELECT * FROM RemotingQueue WHERE DateInserted < @DateInserted",
                              {{"@DateInserted", stored.dateInserted}});
    for (const Row& call : older) {
        const auto waiting = PlannerChange::fromStored(call);
        if (waiting && waiting->sharesEntryWith(change))
            ahead.append(StoredCall::of(call));
    }
    return ahead;
}

/// \a now, or else the second after the newest stored call. Calls are replayed by their time and deleted by
/// their values, so neither a clock set back nor a change repeated within a second may decide it.
QString timeOfStoring(SQLite::Database& database, const QString& now)
{
    const Rows newest =
        runSql(database, "SELECT datetime(max(DateInserted), '+1 second') AS Next FROM RemotingQueue");
    return std::max(now, newest.value(0).text("Next"));
}

} // namespace

PlannerWrites::PlannerWrites(DBModel& model, RemotingQueue& remote, const AppState& state,
                             CallsInFlight& inFlight)
    : m_model(model)
    , m_remote(remote)
    , m_state(state)
    , m_inFlight(inFlight)
{
    // The calls stored by then, the unanswered among them, are those that the download may not hold. By the
    // time they have been read the download's changes are in the show database's queue, so these writes
    // follow them.
    remote.addEventListener(RemotingEvent::SQLiteDeviceDataPush, this,
                            [this](const RemotingEvent&) { rewriteStoredChanges(); });
}

/// The answers still to come will not be heard, so the calls they were for are the replay's again.
PlannerWrites::~PlannerWrites()
{
    for (const StoredCall& call : std::as_const(m_sent))
        m_inFlight.remove(call);
}

void PlannerWrites::setExhibitorSaved(const QString& exhID, bool isSaved)
{
    write(isSaved ? Kind::AddExhibitor : Kind::RemoveExhibitor, exhID);
}

void PlannerWrites::setSessionSaved(const QString& scheduleID, bool isSaved)
{
    write(isSaved ? Kind::AddSession : Kind::RemoveSession, scheduleID);
}

void PlannerWrites::saveNote(const QString& exhID, const QString& note)
{
    write(Kind::Note, exhID, note);
}

void PlannerWrites::markVisited(const QString& exhID, bool isVisited)
{
    write(Kind::Visit, exhID, isVisited ? "true" : "false");
}

void PlannerWrites::write(Kind kind, const QString& itemID, const QString& value)
{
    const PlannerChange change{kind, m_state.myRegID, itemID, value};
    const Request<std::optional<Kept>> stored = store(change);
    const Request<Rows> written = change.applyTo(m_model);
    stored.then(this, [this, change, written](const std::optional<Kept>& kept) {
        if (kept && isLeftToReplay(*kept))
            return;
        std::optional<StoredCall> call;
        if (kept) {
            call = kept->call;
            m_inFlight.add(*call);
            m_sent.append(*call);
        }
        // Not before the device has it, so that a kill cannot leave the change on the server alone. The
        // writes are answered in order, and so the calls leave in the order of the changes.
        written.then(this, [this, change, call] { send(change, call); });
    });
}

/// In the stored calls' own file, which a synchronisation never holds up, so that a kill at any moment after
/// the tap leaves the change to a later start.
Request<std::optional<PlannerWrites::Kept>> PlannerWrites::store(const PlannerChange& change)
{
    return m_model.callsConn.run(
        [change, call = StoredCall{change.functionCall(), change.functionParameters(m_remote), {}},
         command = m_model.commandText("RemotingQueueAdd"),
         now = Utility::getNowDateStr()](SQLite::Database& database) mutable {
            call.dateInserted = timeOfStoring(database, now);
            runSql(database, command,
                   {{"@FunctionCall", call.functionCall},
                    {"@FunctionParameters", call.functionParameters},
                    {"@DateInserted", call.dateInserted}});
            return Kept{call, storedAhead(database, change, call)};
        });
}

bool PlannerWrites::isLeftToReplay(const Kept& kept) const
{
    return std::ranges::any_of(kept.ahead,
                               [this](const StoredCall& call) { return !m_inFlight.contains(call); });
}

/// A change that could not be stored is sent all the same: the server may still take it.
void PlannerWrites::send(const PlannerChange& change, const std::optional<StoredCall>& stored)
{
    change.sendTo(m_remote).then(this, [this, change, stored](const RemotingEvent& reply) {
        if (!stored)
            return;
        if (change.isAcceptedBy(reply))
            forgetAccepted(change, *stored);
        else
            land(*stored);
    });
}

/// Looking and deleting are one job, so that the stored calls change in the very order in which the server
/// answered. Until it has run, a replay that has just read the stored calls would send the call once more,
/// behind the changes made since, so the call counts as on its way until then.
void PlannerWrites::forgetAccepted(const PlannerChange& change, const StoredCall& stored)
{
    m_model.callsConn
        .run([change, stored,
              command = m_model.commandText("RemotingQueueDelete")](SQLite::Database& database) {
            if (!storedAhead(database, change, stored).isEmpty())
                return Rows();
            return runSql(database, command,
                          {{"@FunctionCall", stored.functionCall},
                           {"@FunctionParameters", stored.functionParameters},
                           {"@DateInserted", stored.dateInserted}});
        })
        .then(this, [this, stored] { land(stored); });
}

void PlannerWrites::land(const StoredCall& stored)
{
    m_inFlight.remove(stored);
    m_sent.removeOne(stored);
}

Request<Rows> PlannerWrites::rewriteStoredChanges()
{
    const Request<Rows> stored = m_model.getRemotingQueue();
    stored.then(this, [this](const Rows& newestFirst) {
        for (auto call = newestFirst.rbegin(); call != newestFirst.rend(); ++call) {
            const auto change = PlannerChange::fromStored(*call);
            if (change && change->regID == m_state.myRegID)
                change->applyTo(m_model);
        }
    });
    return stored;
}
