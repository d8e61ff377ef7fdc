#pragma once

#include "sync/PlannerChange.h"

#include <QList>
#include <QObject>

struct AppState;

/// Writes the signed-in visitor's planner changes at once, sends them, and stores those that fail for replay.
///
/// The last change to an entry wins. A replay would undo a newer change that the server has accepted, so that
/// change is stored behind the calls that wait. A download would undo the changes that the server had not
/// heard of when it answered, so those are written again after it.
class PlannerWrites : public QObject
{
    Q_OBJECT

public:
    PlannerWrites(DBModel& model, RemotingQueue& remote, const AppState& state);
    /// Stores the changes that are still unanswered.
    ~PlannerWrites() override;

    /// Removing an exhibitor drops its note and its visited mark.
    void setExhibitorSaved(const QString& exhID, bool isSaved);
    void setSessionSaved(const QString& scheduleID, bool isSaved);
    /// Also saves the exhibitor.
    void saveNote(const QString& exhID, const QString& note);
    /// Also saves the exhibitor.
    void markVisited(const QString& exhID, bool isVisited);

private:
    enum class Outcome { Accepted, Failed };

    void write(PlannerChange::Kind kind, const QString& itemID, const QString& value = {});
    void settle(const PlannerChange& change, Outcome outcome);
    void rewriteUnheardChanges();

    DBModel& m_model;
    RemotingQueue& m_remote;
    const AppState& m_state;
    /// The changes since the app started. The server answers them in this order.
    QList<PlannerChange> m_changes;
    qsizetype m_answered = 0;
};
