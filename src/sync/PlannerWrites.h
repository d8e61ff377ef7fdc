#pragma once

#include "sync/CallsInFlight.h"
#include "sync/PlannerChange.h"

#include <QObject>

#include <optional>

struct AppState;

/// Writes the signed-in visitor's planner changes at once, and sends them to the server.
///
/// A change is stored for replay first, among the stored calls, which no synchronisation holds up. It is sent
/// once it is written on the device too, and let go of once the server has accepted it, so that the guide may
/// end at any moment without losing one. The calls of one entry reach the server in the order of the changes:
/// a change whose entry has a stored call still waiting for a replay is left to the replay, behind that call,
/// and one that the server accepted while such a call waits stays stored behind it. A download would undo the
/// changes that the server had not heard of when it answered, so those are written again after it.
class PlannerWrites : public QObject
{
    Q_OBJECT

public:
    PlannerWrites(DBModel& model, RemotingQueue& remote, const AppState& state, CallsInFlight& inFlight);
    ~PlannerWrites() override;

    /// Removing an exhibitor drops its note and its visited mark.
    void setExhibitorSaved(const QString& exhID, bool isSaved);
    void setSessionSaved(const QString& scheduleID, bool isSaved);
    /// Also saves the exhibitor.
    void saveNote(const QString& exhID, const QString& note);
    /// Also saves the exhibitor.
    void markVisited(const QString& exhID, bool isVisited);

    /// Writes the signed-in visitor's stored changes on the device again, and answers once they are asked
    /// for. A kill may have come between storing a change and writing it.
    Request<Rows> rewriteStoredChanges();

private:
    /// A change as it was stored, and the calls stored before it that change the same entry.
    struct Kept
    {
        StoredCall call;
        QList<StoredCall> ahead;
    };

    void write(PlannerChange::Kind kind, const QString& itemID, const QString& value = {});
    Request<std::optional<Kept>> store(const PlannerChange& change);
    /// Whether a call ahead of it waits for a replay. Those on their way are ahead in the client's queue.
    bool isLeftToReplay(const Kept& kept) const;
    void send(const PlannerChange& change, const std::optional<StoredCall>& stored);
    void forgetAccepted(const PlannerChange& change, const StoredCall& stored);
    /// The call is no longer on its way: it is settled, or stored for a replay.
    void land(const StoredCall& stored);

    DBModel& m_model;
    RemotingQueue& m_remote;
    const AppState& m_state;
    CallsInFlight& m_inFlight;
    /// Those of m_inFlight that this object sent, so that it can hand them back to the replay when it goes.
    QList<StoredCall> m_sent;
};
