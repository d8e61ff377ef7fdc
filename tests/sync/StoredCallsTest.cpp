#include "sync/StoredCalls.h"

#include "globals/Utility.h"
#include "remote/RemotingQueue.h"
#include "server/DemoServer.h"
#include "support/FakeClock.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "support/Unwritable.h"
#include "sync/SyncProcess.h"

#include <SQLiteCpp/Database.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const QString Visitor = "77";

/// The starts of the guide on one device, each with the stored calls as the last one left them.
struct StoredCallsStart : testing::Test, TestDatabase
{
    StoredCallsStart() { signIn(Visitor); }

    /// Returns the message of a failed start; empty once the stored calls are open.
    QString start()
    {
        calls.reset();
        calls.emplace(model, remoting, fakes.platform, state);
        const QObject owner;
        std::optional<QString> outcome;
        calls->opened().then(&owner, [&] { outcome = ""; });
        QObject::connect(&*calls, &StoredCalls::failed, &owner,
                         [&](const QString& message) { outcome = message; });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome.value_or("");
    }

    QStringList storageFiles() const
    {
        return fakes.files.storage().entryList({"*calls*"}, QDir::Files | QDir::Hidden);
    }
    /// Each as "operation parameters", oldest first.
    QStringList stored()
    {
        QStringList found;
        for (const Row& call : answerOf(calls->getRemotingQueue()))
            found.prepend(call.text("FunctionCall") + ' ' + call.text("FunctionParameters"));
        return found;
    }
    void store(const PlannerChange& change) { ASSERT_TRUE(answerOf(calls->store(change)).has_value()); }

    QString path() const { return StoredCalls::pathBeside(model.filePath()); }

    FakeClock clock{QDateTime({2016, 10, 19}, {9, 0})};
    DemoServer server;
    const AppState& remoteState = [this]() -> const AppState& {
        state.myAppServer = server.url();
        return state;
    }();
    RemotingQueue remoting{fakes.platform, remoteState};
    std::optional<StoredCalls> calls;
};

} // namespace

TEST_F(StoredCallsStart, MakesNoFileUntilTheFirstCallIsStoredAndKeepsItOutOfBackupsOnIOS)
{
    fakes.device.maker = "Test iOS";
    ASSERT_EQ(start(), "");
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_THAT(storageFiles(), IsEmpty());

    store({PlannerChange::Kind::AddSession, Visitor, "5", {}});
    EXPECT_THAT(storageFiles(), ElementsAre("zeldata_stage_calls.db"));
    EXPECT_THAT(fakes.files.excludedFromBackup, ElementsAre(path()));

    ASSERT_EQ(start(), "");
    EXPECT_THAT(stored(), ElementsAre("AddScheduleToVelto ZEL_tolv16|77|5"));
}

TEST_F(StoredCallsStart, ComeNewestFirstAlsoWithinOneSecondAndAreDeletedByAllThreeValues)
{
    ASSERT_EQ(start(), "");
    store({PlannerChange::Kind::AddSession, Visitor, "5", {}});
    runSql(calls->connection(), R"(INSERT INTO RemotingQueue VALUES
        ('AddScheduleToVelto', 'ZEL_tolv16|77|6', '2016-10-19 09:00:01'),
        ('RemoveScheduleFromVelto', 'ZEL_tolv16|77|6', '2016-10-19 09:00:01'),
        ('AddScheduleToVelto', 'ZEL_tolv16|77|6', '2016-10-19 09:00:01'))");
    ASSERT_THAT(stored(),
                ElementsAre("AddScheduleToVelto ZEL_tolv16|77|5", "AddScheduleToVelto ZEL_tolv16|77|6",
                            "RemoveScheduleFromVelto ZEL_tolv16|77|6", "AddScheduleToVelto ZEL_tolv16|77|6"));

    EXPECT_TRUE(
        answerOf(calls->settle({"AddScheduleToVelto", "ZEL_tolv16|77|6", "2016-10-19 09:00:01"}, true)));
    EXPECT_THAT(stored(),
                ElementsAre("AddScheduleToVelto ZEL_tolv16|77|5", "RemoveScheduleFromVelto ZEL_tolv16|77|6"));

    // Each is stored after the newest, whatever the clock says.
    clock.advance(-3600 * 1000);
    store({PlannerChange::Kind::RemoveSession, Visitor, "5", {}});
    EXPECT_EQ(answerOf(calls->getRemotingQueue()).first().text("DateInserted"), "2016-10-19 09:00:02");
}

/// An earlier build kept them in the show database.
TEST_F(StoredCallsStart, CallsStoredBesideTheShowDataMoveToTheirOwnFileOnce)
{
    sql(R"(INSERT INTO RemotingQueue VALUES
            ('AddScheduleToVelto', 'ZEL_tolv16|12|5', '2016-10-19 09:00:01'),
            ('RemoveScheduleFromVelto', 'ZEL_tolv16|12|5', '2016-10-19 09:00:01'),
            ('MarkDeviceSyncComplete', 'ZEL_tolv16|D1', '2016-10-19 09:00:00'))");

    for (int start = 0; start < 2; ++start) {
        ASSERT_EQ(this->start(), "");
        EXPECT_THAT(stored(),
                    ElementsAre("MarkDeviceSyncComplete ZEL_tolv16|D1", "AddScheduleToVelto ZEL_tolv16|12|5",
                                "RemoveScheduleFromVelto ZEL_tolv16|12|5"));
        EXPECT_THAT(sql("SELECT * FROM RemotingQueue"), IsEmpty());
    }
}

TEST_F(StoredCallsStart, AFileThatCannotBeWrittenStopsTheStartAndNamesTheStoredCalls)
{
    ASSERT_EQ(start(), "");
    store({PlannerChange::Kind::AddSession, Visitor, "5", {}});
    calls.reset();
    {
        const Unwritable unwritable(path());
        if (!unwritable.isInForce())
            GTEST_SKIP() << "Nothing here makes a file unwritable for this user";
        EXPECT_THAT(start().toStdString(), HasSubstr("does not let the guide save its stored calls"));
        calls.reset();
    }

    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir().mkdir(path()));
    EXPECT_EQ(start(), "The stored calls on this device could not be opened.");
}

/// The calls in a damaged file are lost, but the device's planner holds every change that they were for.
TEST_F(StoredCallsStart, ADamagedFileIsSetAsideAndTheDevicesPlannerIsSentInItsPlace)
{
    sql(R"(INSERT INTO MyExhibitors VALUES ('77', '1001', 'Ask about bulk price', 1), ('77', '1002', NULL, 0),
               ('78', '1003', NULL, NULL))");
    sql("INSERT INTO MySessions VALUES ('77', 5)");
    server.state().query("INSERT INTO MyExhibitors (RegID, ExhID) VALUES ('77', '1010')");
    ASSERT_EQ(start(), "");
    for (const char* exhID : {"1001", "1002", "1003", "1004"})
        store({PlannerChange::Kind::AddExhibitor, Visitor, exhID, {}});
    calls.reset();
    QFile file(path());
    ASSERT_TRUE(file.resize(100));

    ASSERT_EQ(start(), "");
    const QStringList aside = fakes.files.storage().entryList({"zeldata_stage_calls.damaged-*.db"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(QFileInfo(fakes.files.storage().filePath(aside.first())).size(), 100);
    EXPECT_THAT(stored(), ElementsAre("AddExhibitorToVelto tolv16|ZEL_tolv16|77|1001",
                                      "UpdateAgendaNote tolv16|ZEL_tolv16|77|1001|Ask about bulk price",
                                      "UpdateExhibitorVisited tolv16|ZEL_tolv16|77|1001|true",
                                      "AddExhibitorToVelto tolv16|ZEL_tolv16|77|1002",
                                      "AddScheduleToVelto ZEL_tolv16|77|5"));

    SyncProcess sync(model, remoting, state.myDeviceID, *calls);
    Utility::resetLocalLastSync();
    sync.startSync(Visitor);
    ASSERT_TRUE(waitFor([&] { return !sync.isSyncing() && remoting.isIdle(); }));
    const QString planner = R"(
        SELECT ExhID || ' ' || coalesce(Notes, '') || ' ' || coalesce(HasVisited, 0) FROM MyExhibitors
        WHERE RegID = '77' UNION SELECT ScheduleID FROM MySessions WHERE RegID = '77' ORDER BY 1)";
    EXPECT_THAT(texts(planner), ElementsAre("5", "1001 Ask about bulk price 1", "1002  0", "1010  0"));
    EXPECT_EQ(firstColumn(server.state().query(planner)), texts(planner));
    EXPECT_THAT(stored(), IsEmpty());
}
