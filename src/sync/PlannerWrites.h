#pragma once

#include "sync/CallsInFlight.h"
#include "sync/PlannerChange.h"

#include <QObject>

#include <optional>

struct AppState;

/// Writes the signed-in visitor's planner changes at once, and sends them to the server.
///
/// A change is stored for replay before it is sent, and let go of once the server has accepted it, so that
/// the guide may end at any moment without losing one. The last change to an entry wins: a replay would undo
/// a newer change that the server has accepted, so such a change stays stored behind the calls that wait. A
/// download would undo the changes that the server had not heard of when it answered, so those are written
/// again after it.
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

private:
    void write(PlannerChange::Kind kind, const QString& itemID, const QString& value = {});
    Request<std::optional<StoredCall>> store(const PlannerChange& change);
    void send(const PlannerChange& change, const std::optional<StoredCall>& stored);
    void forgetAccepted(const PlannerChange& change, const StoredCall& stored);
    /// The call is no longer on its way: it is settled, or stored for a replay.
    void land(const StoredCall& stored);
    void rewriteUnheardChanges();

    DBModel& m_model;
    RemotingQueue& m_remote;
    const AppState& m_state;
    CallsInFlight& m_inFlight;
    /// Those of m_inFlight that this object sent, so that it can hand them back to the replay when it goes.
    QList<StoredCall> m_sent;
};
