#pragma once

#include "remote/RemotingQueue.h"
#include "server/DemoServer.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "sync/PlannerWrites.h"
#include "sync/StoredCalls.h"
#include "sync/SyncProcess.h"

/// A signed-in device with the demo show, and the demo server at the other end.
class ConnectedDevice : public testing::Test, public TestDatabase
{
protected:
    using Fault = DemoServer::Fault;

    /// A visitor whose planner is empty on both sides.
    static inline const QString Visitor = "77";
    static inline const QString Download = RemotingEvent::SQLiteDeviceDataPush;
    /// Stands for syncProcessFinished() among the events.
    static inline const QString End = "(end)";

    ConnectedDevice();

    void setOnline(bool isOnline) { fakes.reachability.reachable = isOnline; }
    /// Starts a run, whenever the last one was.
    void startSync();
    /// Runs a synchronisation and returns its events.
    QStringList synchronise();
    /// Waits until the server has answered and the database has done everything that was set going.
    void settle();
    /// Holds \a operation at the server, and waits until the one that \a action leads to is there.
    void stallAt(const QString& operation, const std::function<void()>& action);
    /// Each as "operation parameters", in the order of storing.
    QStringList storedCalls();
    /// The same as sql() among the stored calls.
    Rows callsSql(const QString& statement) { return runSql(calls.connection(), statement); }

    DemoServer server;
    RemotingQueue remoting{fakes.platform, stateFor(server)};
    /// The file is there from the start, so that the test can arrange its calls.
    const bool hasCallsFile = makeCallsFile();
    StoredCalls calls{model, remoting, fakes.platform, state};
    SyncProcess sync{model, remoting, state.myDeviceID, calls};
    std::optional<PlannerWrites> planner{std::in_place, model, remoting, state, calls};
    QStringList events;

private:
    const AppState& stateFor(const DemoServer& host);
    bool makeCallsFile();
};
