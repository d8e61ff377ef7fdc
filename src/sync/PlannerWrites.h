#pragma once

#include "globals/Request.h"
#include "sync/PlannerChange.h"

#include <QObject>

#include <functional>
#include <optional>

struct AppState;
class StoredCalls;

/// Writes the signed-in visitor's planner changes at once, and sends them to the server.
///
/// A change is stored first, among the stored calls, which no synchronisation holds up. It is written on the
/// device once its call is on the disk, and sent once the device has it and the calls of its entry before it
/// are settled, so that the guide may end at any moment without losing one and the server never goes back to
/// an older state. A change whose entry has a call waiting for a replay is left to that replay.
class PlannerWrites : public QObject
{
    Q_OBJECT

public:
    PlannerWrites(DBModel& model, RemotingQueue& remote, const AppState& state, StoredCalls& calls);
    /// The answers still to come will not be heard, so the calls they were for are the replay's again.
    ~PlannerWrites() override;

    // Each answers once the device has the change, so that a reading from then on shows it.

    /// Removing an exhibitor drops its note and its visited mark.
    Request<bool> setExhibitorSaved(const QString& exhID, bool isSaved);
    Request<bool> setSessionSaved(const QString& scheduleID, bool isSaved);
    /// Also saves the exhibitor. \a base is the note that the visitor wrote \a note over: if the device holds
    /// another by the time the change is written, as a synchronisation may have brought, the two are merged
    /// and the merge is kept as a further change. Answers with the note kept.
    Request<QString> saveNote(const QString& exhID, const QString& note,
                              const std::optional<QString>& base = std::nullopt);
    /// Also saves the exhibitor.
    Request<bool> markVisited(const QString& exhID, bool isVisited);

    StoredCalls& calls() const { return m_calls; }

private:
    /// \a beforeWriting runs just before the device write is asked for, behind those of the earlier changes.
    Request<bool> write(const PlannerChange& change, const std::function<void()>& beforeWriting = {});
    void send(const PlannerChange& change, const std::optional<StoredCall>& stored);

    DBModel& m_model;
    RemotingQueue& m_remote;
    const AppState& m_state;
    StoredCalls& m_calls;
    /// The stored calls that this object has taken on and not yet had answered.
    QList<StoredCall> m_sent;
};
