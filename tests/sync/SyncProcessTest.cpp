#include "support/FakeClock.h"
#include "sync/ConnectedDevice.h"

#include <QSemaphore>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Preparing = "Preparing to Sync Velto Planner Data...";
const QString Downloading = "Downloading Updates...";
const QString Finishing = "Finishing Up...";
const QString UpToDate = RemotingEvent::MarkDeviceSyncComplete;

QVariant change(const QString& type, const QString& table, const QString& command, const QString& filter,
                const QVariant& key = {})
{
    return QVariantMap{{"CommandType", type},
                       {"TableName", table},
                       {"ShellCommand", command},
                       {"ShellFilter", filter},
                       {"TableKey", key}};
}

/// Inserts a track whose title is the SQL expression \a title.
QVariant newTrack(int trackID, const QString& title = "'New'")
{
    return change("INSERT", "Tracks", "(TrackID, TrackTitle)", QString("%1, %2").arg(trackID).arg(title));
}

class SyncProcessTest : public ConnectedDevice
{
protected:
    QStringList newTracks() { return texts("SELECT TrackTitle FROM Tracks WHERE TrackID > 900"); }

    /// Starts a run whose second statement lasts until the gate is released.
    void startAndHoldMidway(const QVariant& lastRow)
    {
        model.sqlConn.run([this](SQLite::Database& database) {
            database.createFunction(
                "held", 0, false, &gate, [](sqlite3_context* context, int, sqlite3_value**) {
                    static_cast<QSemaphore*>(sqlite3_user_data(context))->tryAcquire(1, 60'000);
                });
            return true;
        });
        server.setResult(Download, QVariantList{newTrack(901), newTrack(902, "held()"), lastRow});
        startSync();
        ASSERT_TRUE(waitFor([this] { return events.contains("Applying Updates... 1 of 3"); }));
    }

    QSemaphore gate;
};

TEST_F(SyncProcessTest, ARunAppliesTheChangesReloadsTheCommandsAndThenTellsTheServer)
{
    sql("UPDATE MobileConfig SET AppDataSyncDate = '2016-10-01 08:00:00'");
    server.setResult(Download, QVariantList{newTrack(901), newTrack(1'000'000),
                                            change("UPDATE", "Tracks", "TrackTitle='Café'", "TrackID", "901"),
                                            change("DELETE", "Tracks", "", "TrackID", 1e6),
                                            change("UPDATE", "MobileCommands", "Command='SELECT 7 AS ExhID'",
                                                   "FunctionName", "GetUserAgenda")});
    QObject::connect(&sync, &SyncProcess::syncProcessFinished, [this] {
        EXPECT_FALSE(sync.isSyncing());
        EXPECT_EQ(model.commandText("GetUserAgenda"), "SELECT 7 AS ExhID");
    });

    EXPECT_THAT(synchronise(),
                ElementsAre(Preparing, Downloading, "Applying Updates... 1 of 5",
                            "Applying Updates... 2 of 5", "Applying Updates... 3 of 5",
                            "Applying Updates... 4 of 5", "Applying Updates... 5 of 5", Finishing, End));
    EXPECT_THAT(newTracks(), ElementsAre("Café"));
    EXPECT_THAT(server.calls(), ElementsAre(RemoteTaskObject{Download,
                                                             {"ZEL_tolv16", "test-device", Visitor,
                                                              "Test OS 1.0", "2016-10-01 08:00:00"}},
                                            RemoteTaskObject{UpToDate, {"ZEL_tolv16", "test-device"}}));
}

TEST_F(SyncProcessTest, RunsAreTenMinutesApartFromEndToStart)
{
    FakeClock clock(QDateTime({2016, 10, 19}, {9, 0}));
    server.setResult(Download, QVariantList());
    EXPECT_THAT(synchronise(), ElementsAre(Preparing, Downloading, Finishing, End));

    events.clear();
    clock.advance(10 * 60'000 - 1);
    sync.startSync(Visitor);
    EXPECT_THAT(events, ElementsAre(End));

    clock.advance(1);
    sync.startSync(Visitor);
    EXPECT_TRUE(sync.isSyncing());
}

TEST_F(SyncProcessTest, ABadDownloadChangesNothing)
{
    const QString applied = "Applying Updates... 1 of 3";
    const std::pair<QVariant, QStringList> cases[] = {
        {QVariantList{newTrack(901), newTrack(901), newTrack(902)}, {applied}},
        {QVariantList{newTrack(901), change("insert", "Tracks", "(TrackID)", "903"), newTrack(902)},
         {applied}},
        {QVariantList{newTrack(901), "no record", newTrack(902)}, {applied}},
        {newTrack(901), {}},
        {"maintenance", {}},
        {QVariant(), {}},
    };
    for (const auto& [reply, progress] : cases) {
        SCOPED_TRACE(testing::PrintToString(reply));
        server.setResult(Download, reply);
        EXPECT_EQ(synchronise(), QStringList({Preparing, Downloading})
                                     << progress << "Database Error" << End);
        EXPECT_THAT(newTracks(), IsEmpty());
    }

    server.setFault(Fault::Garbage);
    EXPECT_THAT(synchronise(), ElementsAre(Preparing, Downloading, "Connection Error", End));
    sql("DELETE FROM MobileConfig");
    EXPECT_THAT(synchronise(), ElementsAre(Preparing, "Database Error", End));
    EXPECT_THAT(server.calls(UpToDate), IsEmpty());
}

TEST_F(SyncProcessTest, ReplayDeletesWhatWasAnsweredSkipsTheUnknownAndStopsAtAnError)
{
    callsSql(R"(INSERT INTO RemotingQueue VALUES
           ('RemoveScheduleFromVelto', 'old|12|5', '2016-10-19 09:00:02'),
           ('Mystery', '1|2', '2016-10-19 09:00:00'),
           ('AddScheduleToVelto', 'old|12|5', '2016-10-19 09:00:01'),
           ('AddScheduleToVelto', 'old|12|6', '2016-10-19 09:00:02'))");
    server.setResult(RemotingEvent::AddSessionItem, "failure");
    server.setFault(Fault::Refuse, RemotingEvent::RemoveSessionItem);

    const QString syncing = "Syncing Velto Planner Data... %1 of 4";
    EXPECT_THAT(synchronise(), ElementsAre(Preparing, syncing.arg(1), syncing.arg(2), syncing.arg(3),
                                           "Connection Error", End));
    EXPECT_THAT(server.calls(),
                ElementsAre(RemoteTaskObject{"AddScheduleToVelto", {"ZEL_tolv16", 12, 5}},
                            RemoteTaskObject{"RemoveScheduleFromVelto", {"ZEL_tolv16", 12, "5"}}));
    EXPECT_THAT(storedCalls(), ElementsAre("RemoveScheduleFromVelto old|12|5", "Mystery 1|2",
                                           "AddScheduleToVelto old|12|6"));

    server.setFault(Fault::None);
    EXPECT_THAT(synchronise(), Contains(Finishing));
    EXPECT_THAT(storedCalls(), ElementsAre("Mystery 1|2"));
}

TEST_F(SyncProcessTest, AFailedUpToDateCallIsReplayedByTheNextRun)
{
    server.setResult(UpToDate, "failure");
    EXPECT_THAT(synchronise(), Contains(Finishing));
    EXPECT_THAT(storedCalls(), ElementsAre("MarkDeviceSyncComplete ZEL_tolv16|test-device"));

    server.setResult(UpToDate, std::nullopt);
    synchronise();
    EXPECT_EQ(server.calls(UpToDate), QList<RemoteTaskObject>(3, {UpToDate, {"ZEL_tolv16", "test-device"}}));
    EXPECT_THAT(storedCalls(), IsEmpty());
}

TEST_F(SyncProcessTest, ARequestDuringARunSharesItsEndAndANewVisitorGetsARunOfTheirOwn)
{
    stallAt(Download, [this] { startSync(); });
    sync.startSync(Visitor);
    server.release();
    settle();
    EXPECT_EQ(events.count(End), 1);

    stallAt(Download, [this] { startSync(); });
    sync.startSync(DemoAccount::RegID);
    server.release();
    settle();
    EXPECT_EQ(events.count(End), 2);
    EXPECT_EQ(texts("SELECT DISTINCT RegID FROM UserMeetings"), QStringList{DemoAccount::RegID});
}

TEST_F(SyncProcessTest, ACancelEndsTheRunAtOnceAndItsReplyIsDisregarded)
{
    server.setResult(Download, QVariantList{newTrack(901)});
    stallAt(Download, [this] { startSync(); });
    sync.startSync(DemoAccount::RegID);
    sync.cancel();
    EXPECT_FALSE(sync.isSyncing());

    server.release();
    settle();
    EXPECT_THAT(events, ElementsAre(Preparing, Downloading, End));
    EXPECT_THAT(newTracks(), IsEmpty());
    EXPECT_EQ(server.calls().size(), 1);
}

TEST_F(SyncProcessTest, AListenerMayCancelAtAnyText)
{
    server.setResult(Download, QVariantList{change("DELETE", "Tracks", "", "TrackID", "901")});
    callsSql("INSERT INTO RemotingQueue VALUES ('Mystery', '', '2016-10-19 09:00:00')");
    const QStringList texts = synchronise();

    for (const QString& last : texts.first(texts.size() - 1)) {
        const QObject listener;
        QObject::connect(&sync, &SyncProcess::syncProgress, &listener, [&](const QString& text) {
            if (text == last)
                sync.cancel();
        });
        EXPECT_EQ(synchronise(), texts.first(texts.indexOf(last) + 1) << End);
    }
}

TEST_F(SyncProcessTest, ACancelRollsBackTheChangesWhateverRunsNext)
{
    startAndHoldMidway(newTrack(903));
    sync.cancel();
    sync.setCancelFlag(false);
    server.setResult(Download, QVariantList{newTrack(901, "'Second run'")});
    startSync();
    gate.release();
    settle();

    EXPECT_THAT(events, ElementsAre(Preparing, Downloading, "Applying Updates... 1 of 1", Finishing, End));
    EXPECT_THAT(newTracks(), ElementsAre("Second run"));
}

TEST_F(SyncProcessTest, AVisitorsWriteSurvivesARollback)
{
    startAndHoldMidway(newTrack(901));
    planner->saveNote("1001", "Kept");
    gate.release();
    settle();

    EXPECT_THAT(events, Contains("Database Error"));
    EXPECT_THAT(newTracks(), IsEmpty());
    EXPECT_EQ(text("SELECT Notes FROM MyExhibitors WHERE RegID = '77'"), "Kept");
}

TEST_F(SyncProcessTest, ALongDownloadDoesNotFloodTheScreenWithTexts)
{
    QVariantList rows;
    for (int trackID = 1001; trackID <= 6000; ++trackID)
        rows.append(newTrack(trackID));
    server.setResult(Download, rows);

    EXPECT_THAT(synchronise(), Contains("Applying Updates... 5000 of 5000"));
    EXPECT_LT(events.size(), rows.size());
    EXPECT_EQ(newTracks().size(), rows.size());
}

} // namespace
