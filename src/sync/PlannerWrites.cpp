#include "sync/PlannerWrites.h"

#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"

#include <algorithm>

namespace {

using Kind = PlannerChange::Kind;

bool holdsEntryOf(const Rows& storedCalls, const PlannerChange& change)
{
    return std::ranges::any_of(storedCalls, [&change](const Row& call) {
        const auto stored = PlannerChange::fromStored(call);
        return stored && stored->sharesEntryWith(change);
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

PlannerWrites::PlannerWrites(DBModel& model, RemotingQueue& remote, const AppState& state)
    : m_model(model)
    , m_remote(remote)
    , m_state(state)
{
    remote.addEventListener(RemotingEvent::SQLiteDeviceDataPush, this,
                            [this](const RemotingEvent&) { rewriteUnheardChanges(); });
}

PlannerWrites::~PlannerWrites()
{
    for (const PlannerChange& change : m_changes.sliced(m_answered))
        settle(change, Outcome::Failed);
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
    m_changes.append(change);
    change.applyTo(m_model);
    change.sendTo(m_remote).then(this, [this, change](const RemotingEvent& reply) {
        ++m_answered;
        settle(change, change.isAcceptedBy(reply) ? Outcome::Accepted : Outcome::Failed);
    });
}

/// Stores \a change if the server has to hear it again. Looking and storing are one job, so that the stored
/// calls change in the very order in which the server answered.
void PlannerWrites::settle(const PlannerChange& change, Outcome outcome)
{
    m_model.sqlConn.run([change, outcome, parameters = change.functionParameters(m_remote),
                         command = m_model.commandText("RemotingQueueAdd"),
                         now = Utility::getNowDateStr()](SQLite::Database& database) {
        if (outcome == Outcome::Accepted
            && !holdsEntryOf(runSql(database, "SELECT * FROM RemotingQueue"), change))
            return Rows();
        return runSql(database, command,
                      {{"@FunctionCall", QString(change.functionCall())},
                       {"@FunctionParameters", parameters},
                       {"@DateInserted", timeOfStoring(database, now)}});
    });
}

/// By the time the stored calls have been read the download is in the model's queue, so these writes follow
/// it.
void PlannerWrites::rewriteUnheardChanges()
{
    m_model.getRemotingQueue().then(this, [this, heard = m_answered](const Rows& newestFirst) {
        for (auto call = newestFirst.rbegin(); call != newestFirst.rend(); ++call) {
            const auto change = PlannerChange::fromStored(*call);
            if (change && change->regID == m_state.myRegID)
                change->applyTo(m_model);
        }
        for (const PlannerChange& change : m_changes.sliced(heard))
            change.applyTo(m_model);
    });
}
