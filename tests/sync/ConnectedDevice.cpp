/*
 * Sets up the device's side of a synchronisation against a demo server and records the signals of
 * each run as a list of texts. Work is set going by one method and brought to rest by settle().
 */
#include "sync/ConnectedDevice.h"

#include "globals/Utility.h"

#include <SQLiteCpp/Database.h>

ConnectedDevice::ConnectedDevice()
{
    answerOf(calls.opened());
    callsSql("PRAGMA synchronous = OFF");
    signIn(Visitor);
    QObject::connect(&sync, &SyncProcess::syncProgress, [this](const QString& text) { events.append(text); });
    QObject::connect(&sync, &SyncProcess::syncProcessFinished, [this] { events.append(End); });
}

void ConnectedDevice::startSync()
{
    events.clear();
    Utility::resetLocalLastSync();
    sync.startSync(state.myRegID);
}

QStringList ConnectedDevice::synchronise()
{
    startSync();
    settle();
    return events;
}

void ConnectedDevice::settle()
{
    // An answer of the database may ask it again, and that answer may call the server.
    for (int quietRounds = 0; quietRounds < 3;) {
        // The server is checked again after the statement, because a database answer may have
        // called it; the count then restarts at 0.
        ASSERT_TRUE(waitFor([this] { return remoting.isIdle() && !sync.isSyncing(); }));
        sql("SELECT 1");
        quietRounds = remoting.isIdle() ? quietRounds + 1 : 0;
    }
}

void ConnectedDevice::stallAt(const QString& operation, const std::function<void()>& action)
{
    // Counted before the action, so that an earlier call of the same operation does not end the
    // wait.
    const qsizetype before = server.calls(operation).size();
    server.setFault(Fault::Stall, operation);
    action();
    ASSERT_TRUE(waitFor([&] { return server.calls(operation).size() > before; }));
}

QStringList ConnectedDevice::storedCalls()
{
    return firstColumn(callsSql(
        "SELECT FunctionCall || ' ' || FunctionParameters AS Call FROM RemotingQueue ORDER BY rowid"));
}

bool ConnectedDevice::makeCallsFile()
{
    // Runs while the members are being initialised. The temporary database is closed again before
    // the next member, calls, is built.
    SQLite::Database(StoredCalls::pathBeside(model.filePath()).toStdString(),
                     SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE RemotingQueue (FunctionCall TEXT, FunctionParameters TEXT, DateInserted TEXT)");
    return true;
}

const AppState& ConnectedDevice::stateFor(const DemoServer& host)
{
    // The address has to be in the state before the remoting queue is built from it.
    state.myAppServer = host.url();
    return state;
}
