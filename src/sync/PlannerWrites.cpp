#include "sync/PlannerWrites.h"

#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"

#include <algorithm>

namespace {

using Kind = PlannerChange::Kind;

/// Whether a call stored before \a stored changes the same entry as \a change, and so is still to be
/// replayed ahead of it.
bool waitsAhead(SQLite::Database& database, const PlannerChange& change, const StoredCall& stored)
{
    const Rows older = runSql(database, "SELECT * FROM RemotingQueue WHERE DateInserted < @DateInserted",
                              {{"@DateInserted", stored.dateInserted}});
    return std::ranges::any_of(older, [&change](const Row& call) {
        const auto waiting = PlannerChange::fromStored(call);
        return waiting && waiting->sharesEntryWith(change);
    });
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
    remote.addEventListener(RemotingEvent::SQLiteDeviceDataPush, this,
                            [this](const RemotingEvent&) { rewriteUnheardChanges(); });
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
    // Stored ahead of the local write, so that whatever a kill leaves of the change is sent at a later start.
    // The database answers in order, so the calls leave in the order of the changes.
    store(change).then(this,
                       [this, change](const std::optional<StoredCall>& stored) { send(change, stored); });
    change.applyTo(m_model);
}

Request<std::optional<StoredCall>> PlannerWrites::store(const PlannerChange& change)
{
    return m_model.sqlConn.run(
        [call = StoredCall{change.functionCall(), change.functionParameters(m_remote), {}},
         command = m_model.commandText("RemotingQueueAdd"),
         now = Utility::getNowDateStr()](SQLite::Database& database) mutable {
            call.dateInserted = timeOfStoring(database, now);
            runSql(database, command,
                   {{"@FunctionCall", call.functionCall},
                    {"@FunctionParameters", call.functionParameters},
                    {"@DateInserted", call.dateInserted}});
            return call;
        });
}

/// A change that could not be stored is sent all the same: the server may still take it.
void PlannerWrites::send(const PlannerChange& change, const std::optional<StoredCall>& stored)
{
    if (stored) {
        m_inFlight.add(*stored);
        m_sent.append(*stored);
    }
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
    m_model.sqlConn
        .run([change, stored,
              command = m_model.commandText("RemotingQueueDelete")](SQLite::Database& database) {
            if (waitsAhead(database, change, stored))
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

/// The calls that are stored now, the unanswered among them, are those that the download may not hold. By
/// the time they have been read the download is in the model's queue, so these writes follow it.
void PlannerWrites::rewriteUnheardChanges()
{
    m_model.getRemotingQueue().then(this, [this](const Rows& newestFirst) {
        for (auto call = newestFirst.rbegin(); call != newestFirst.rend(); ++call) {
            const auto change = PlannerChange::fromStored(*call);
            if (change && change->regID == m_state.myRegID)
                change->applyTo(m_model);
        }
    });
}
