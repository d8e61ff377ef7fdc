#include "sync/PlannerWrites.h"

#include "globals/AppState.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"
#include "sync/StoredCalls.h"

#include <memory>

namespace {

using Kind = PlannerChange::Kind;

} // namespace

PlannerWrites::PlannerWrites(DBModel& model, RemotingQueue& remote, const AppState& state, StoredCalls& calls)
    : m_model(model)
    , m_remote(remote)
    , m_state(state)
    , m_calls(calls)
{}

PlannerWrites::~PlannerWrites()
{
    for (const StoredCall& call : std::as_const(m_sent))
        m_calls.release(call);
}

Request<bool> PlannerWrites::setExhibitorSaved(const QString& exhID, bool isSaved)
{
    return write({isSaved ? Kind::AddExhibitor : Kind::RemoveExhibitor, m_state.myRegID, exhID, {}});
}

Request<bool> PlannerWrites::setSessionSaved(const QString& scheduleID, bool isSaved)
{
    return write({isSaved ? Kind::AddSession : Kind::RemoveSession, m_state.myRegID, scheduleID, {}});
}

Request<QString> PlannerWrites::saveNote(const QString& exhID, const QString& note,
                                         const std::optional<QString>& base)
{
    const PlannerChange change{Kind::Note, m_state.myRegID, exhID, note};
    const Responder<QString> kept;
    if (!base) {
        write(change).then(this, [kept, note] { kept.answer(note); });
        return kept.request();
    }

    // Read on the writing connection just ahead of the change's own write, so that it finds what a
    // synchronisation has brought, and all that this object has written before.
    const auto onDevice = std::make_shared<std::optional<Request<Rows>>>();
    write(change, [this, change, onDevice] {
        *onDevice = m_model.getExhNote(change.regID, change.itemID);
    }).then(this, [this, change, base, onDevice, kept] {
        // The reading was answered before the write that came behind it.
        (*onDevice)->then(this, [this, change, base, kept](const Rows& rows) {
            const QString merged = mergedDraft(change.value, *base, rows.value(0).text("Notes"));
            if (merged == change.value) {
                kept.answer(merged);
                return;
            }
            write({Kind::Note, change.regID, change.itemID, merged}).then(this, [kept, merged] {
                kept.answer(merged);
            });
        });
    });
    return kept.request();
}

Request<bool> PlannerWrites::markVisited(const QString& exhID, bool isVisited)
{
    return write({Kind::Visit, m_state.myRegID, exhID, isVisited ? "true" : "false"});
}

Request<bool> PlannerWrites::write(const PlannerChange& change, const std::function<void()>& beforeWriting)
{
    const Responder<bool> written;
    // The write keeps its place among the show database's jobs from the tap on, so that a reading asked
    // for after the tap finds it.
    const SqlConnection::Place place = m_model.sqlConn.keepPlace();
    m_calls.store(change).then(
        this, [this, change, beforeWriting, written, place](const std::optional<StoredCalls::Kept>& kept) {
            // Taken on at once, so that a replay that reads the stored calls next leaves it to this object.
            std::optional<Request<bool>> turn;
            if (kept) {
                turn = m_calls.turnOf(*kept);
                m_sent.append(kept->call);
            }
            // Only now that it is stored, so that a kill cannot leave the change on the device alone: the
            // next start writes the stored changes again. A change that could not be stored is written and
            // sent all the same, since the server may still take it.
            std::optional<Request<Rows>> onDevice;
            place.fill([&] {
                if (beforeWriting)
                    beforeWriting();
                onDevice = change.applyTo(m_model);
            });
            onDevice->then(this, [this, change, kept, turn, written] {
                written.answer(true);
                if (!kept) {
                    send(change, std::nullopt);
                    return;
                }
                turn->then(this, [this, change, call = kept->call](bool isItsTurn) {
                    if (isItsTurn) {
                        send(change, call);
                        return;
                    }
                    m_sent.removeOne(call);
                    m_calls.release(call);
                });
            });
        });
    return written.request();
}

void PlannerWrites::send(const PlannerChange& change, const std::optional<StoredCall>& stored)
{
    change.sendTo(m_remote).then(this, [this, change, stored](const RemotingEvent& reply) {
        if (!stored)
            return;
        m_sent.removeOne(*stored);
        m_calls.settle(*stored, change.isAcceptedBy(reply));
    });
}
