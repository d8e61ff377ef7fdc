#pragma once

#include "globals/Request.h"
#include "models/Row.h"

#include <QObject>

#include <memory>
#include <optional>

class DBModel;
class StoredCalls;
class RemotingQueue;
struct RemotingEvent;

/// Keeps the show database current: replays the stored calls, then applies the server's change rows.
class SyncProcess : public QObject
{
    Q_OBJECT

public:
    /// The stored \a calls that are on their way are answered where they were sent, and are not replayed
    /// while they are.
    SyncProcess(DBModel& model, RemotingQueue& remote, QString deviceID, StoredCalls& calls);
    ~SyncProcess() override;

    /// Starts a run for the visitor \a regID, or for nobody. Within ten minutes of the last run it only
    /// reports the end, before it returns. A run under way answers this request too; if that run is not for
    /// this visitor, one that is follows it.
    void startSync(const QString& regID);
    /// Ends the run at once. What it has not committed yet is rolled back.
    void cancel();
    /// Has nothing to clear: a cancelled run stays cancelled, and the next starts afresh.
    void setCancelFlag(bool = false) {}

    /// The visitor \a regID has just signed in, so the device lacks the planner until a run has brought it.
    void expectPlannerOf(const QString& regID) { m_newcomer = regID; }
    /// Whether that planner is on its way: the run under way brings it, or the one that follows.
    bool isFetchingPlanner() const { return isSyncing() && !m_newcomer.isEmpty(); }

    /// False already while syncProcessFinished() is delivered.
    bool isSyncing() const { return m_run != nullptr; }

signals:
    void syncProgress(const QString& text);
    void syncProcessFinished();

private:
    struct Run;

    void start(const QString& regID);
    void readStoredCalls();
    void replayNext();
    void download();
    void apply(const QVariantList& changeRows);
    [[nodiscard]] bool reportApplied();
    void reloadCommands();
    void finish();
    void markDeviceUpToDate();

    [[nodiscard]] bool report(const QString& text);
    void stopWith(const QString& text);
    void stop();

    DBModel& m_model;
    RemotingQueue& m_remote;
    const QString m_deviceID;
    StoredCalls& m_calls;
    /// The run under way. It owns the handlers of its steps, so its end silences what is still outstanding.
    std::unique_ptr<Run> m_run;
    /// The visitor who signed in during the run.
    std::optional<QString> m_nextRegID;
    QString m_newcomer;
};
