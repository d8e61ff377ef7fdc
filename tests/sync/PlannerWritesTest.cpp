/*
 * Checks that a change to the planner survives failures, a killed guide, synchronisations and
 * newer changes, and ends up the same on the device and the server. A change is first stored as a
 * call, then written to the show database, then sent, and its stored call is deleted after the
 * answer. The tests halt one of these stages with hold(), stallAt() or setOnline() and look at
 * what the others hold at that moment. Many end in expectBothPlanners(), which wants equal
 * planners and no stored call left.
 */
#include "server/DemoAccount.h"
#include "support/FakeClock.h"
#include "sync/ConnectedDevice.h"

#include <SQLiteCpp/Database.h>

#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Add = RemotingEvent::AddExhibitorToVelto;
const QString Remove = RemotingEvent::RemoveExhibitorFromVelto;
const QString Note = RemotingEvent::UpdateAgendaNotes;

/// A planner as lines such as "1001 visited: a note" and "session 5".
const QString PlannerQuery = R"(
    SELECT ExhID || iif(HasVisited = 1, ' visited', '') || iif(Notes <> '', ': ' || Notes, '') AS Entry
    FROM MyExhibitors WHERE RegID = '77'
    UNION SELECT 'session ' || ScheduleID FROM MySessions WHERE RegID = '77'
    ORDER BY 1)";

class PlannerWritesTest : public ConnectedDevice
{
protected:
    // The same query runs on both sides, so the two lists can be compared line by line.
    QStringList onDevice() { return texts(PlannerQuery); }
    QStringList onServer() { return column(server.state().query(PlannerQuery), "Entry"); }

    void whileOffline(const std::function<void()>& action)
    {
        setOnline(false);
        action();
        // The calls have to fail before the connection returns; otherwise they could still get
        // through.
        settle();
        setOnline(true);
    }

    // Entries have to be given in the order of the query, which sorts them as text: exhibitors by
    // number, then sessions.
    void expectBothPlanners(const QStringList& entries)
    {
        settle();
        EXPECT_EQ(onDevice(), entries);
        EXPECT_EQ(onServer(), entries);
        EXPECT_THAT(storedCalls(), IsEmpty());
    }

    // Exhibitor 1001 and session 5 are added and removed again, so they leave nothing behind. The
    // note contains the character that separates the parameters of a stored call.
    void makeEveryKindOfChange()
    {
        planner->setExhibitorSaved("1001", true);
        planner->saveNote("1002", "a|b||");
        planner->markVisited("1003", true);
        planner->markVisited("1004", false);
        planner->setExhibitorSaved("1001", false);
        planner->setSessionSaved("5", true);
        planner->setSessionSaved("6", true);
        planner->setSessionSaved("5", false);
    }

    // Marking 1004 as not visited still puts it into the planner, so it appears without a mark.
    const QStringList afterEveryKind{"1002: a|b||", "1003 visited", "1004", "session 6"};
    /// Everything happens within one second.
    FakeClock clock{QDateTime({2016, 10, 19}, {9, 0})};
};

TEST_F(PlannerWritesTest, AcceptedChangesReachBothPlannersAndNothingIsStored)
{
    makeEveryKindOfChange();
    // Both are in the planner already. Saving them again must neither double them nor clear the
    // note of 1002.
    planner->setExhibitorSaved("1002", true);
    planner->setSessionSaved("6", true);
    expectBothPlanners(afterEveryKind);
}

TEST_F(PlannerWritesTest, FailedChangesAreKeptStoredAndReplayed)
{
    whileOffline([this] { makeEveryKindOfChange(); });
    EXPECT_EQ(onDevice(), afterEveryKind);
    // All eight calls are kept in the order they were made, even those that cancel each other out.
    // The note stands unescaped at the end of its call and must come back whole from the replay.
    EXPECT_THAT(storedCalls(),
                ElementsAre("AddExhibitorToVelto tolv16|ZEL_tolv16|77|1001",
                            "UpdateAgendaNote tolv16|ZEL_tolv16|77|1002|a|b||",
                            "UpdateExhibitorVisited tolv16|ZEL_tolv16|77|1003|true",
                            "UpdateExhibitorVisited tolv16|ZEL_tolv16|77|1004|false",
                            "RemoveExhibitorFromVelto tolv16|ZEL_tolv16|77|1001",
                            "AddScheduleToVelto ZEL_tolv16|77|5", "AddScheduleToVelto ZEL_tolv16|77|6",
                            "RemoveScheduleFromVelto ZEL_tolv16|77|5"));

    synchronise();
    expectBothPlanners(afterEveryKind);
}

TEST_F(PlannerWritesTest, EachChangeIsJudgedByItsOwnReply)
{
    server.setFault(Fault::Drop, Note);
    // A removal answered with "duplicate" does not count as accepted, so its call stays stored, as
    // does the note that got no answer. The two additions are accepted in between and disappear.
    server.setResult(Remove, "duplicate");
    planner->saveNote("1001", "");
    planner->setExhibitorSaved("1002", true);
    planner->setExhibitorSaved("1003", false);
    // The session has the same number as the exhibitor with the note, so a reply matched by number
    // alone would delete the wrong call.
    planner->setSessionSaved("1001", true);
    settle();
    EXPECT_THAT(storedCalls(), ElementsAre("UpdateAgendaNote tolv16|ZEL_tolv16|77|1001|",
                                           "RemoveExhibitorFromVelto tolv16|ZEL_tolv16|77|1003"));
}

TEST_F(PlannerWritesTest, AChangeIsStoredBeforeItIsSentAndARunLeavesItToItsAnswer)
{
    stallAt(Add, [this] { planner->setExhibitorSaved("1001", true); });
    EXPECT_THAT(storedCalls(), ElementsAre("AddExhibitorToVelto tolv16|ZEL_tolv16|77|1001"));

    startSync();
    // The run has reached its download while the addition is still unanswered, so it has passed
    // over that stored call.
    ASSERT_TRUE(waitFor([this] { return events.contains("Downloading Updates..."); }));
    server.release();
    expectBothPlanners({"1001"});
    // A second call would mean that the run had sent the change as well.
    EXPECT_EQ(server.calls(Add).size(), 1);
}

TEST_F(PlannerWritesTest, AChangeWhoseAnswerNeverCameIsSentAgainByTheNextRun)
{
    stallAt(Add, [this] { planner->setExhibitorSaved("1001", true); });
    // As when the guide is ended: nobody is left to hear the answer.
    planner.emplace(model, remoting, state, calls);
    server.release();
    settle();

    // No planner heard the answer, so the call is still stored and goes out again. The server may
    // have the exhibitor already, and the repetition must still leave a single entry.
    synchronise();
    expectBothPlanners({"1001"});
}

TEST_F(PlannerWritesTest, ChangesUnansweredAtTheEndAreStored)
{
    planner->setSessionSaved("5", true);
    stallAt(Add, [this] { planner->setExhibitorSaved("1001", true); });
    planner->setSessionSaved("5", false);
    planner.reset();
    server.release();
    settle();
    // The first session call is not listed, because it had its answer before the planner went. The
    // other two stay: one was stalled at the server, the other was made just before the end.
    EXPECT_THAT(storedCalls(), ElementsAre("AddExhibitorToVelto tolv16|ZEL_tolv16|77|1001",
                                           "RemoveScheduleFromVelto ZEL_tolv16|77|5"));
}

TEST_F(PlannerWritesTest, AReplayNeverUndoesANewerChange)
{
    planner->markVisited("1003", true);
    settle();
    whileOffline([this] {
        planner->saveNote("1001", "old");
        planner->setExhibitorSaved("1002", true);
        planner->setExhibitorSaved("1003", false);
        planner->setSessionSaved("5", false);
    });
    // The visitor has flown west.
    clock.advance(-3 * 3600 * 1000);
    // These changes are newer but carry an earlier time, 06:00 against the 09:00 of the stored
    // ones. Ordering by time would let the old ones win.
    planner->saveNote("1001", "new");
    planner->setExhibitorSaved("1002", false);
    // The removal took the visited mark of 1003 with it, so the note brings the exhibitor back
    // without one.
    planner->saveNote("1003", "back, but not visited");
    planner->setSessionSaved("5", true);
    settle();

    synchronise();
    expectBothPlanners({"1001: new", "1003: back, but not visited", "session 5"});
}

TEST_F(PlannerWritesTest, AChangeRepeatedWithinASecondSurvivesAnInterruptedReplay)
{
    whileOffline([this] {
        // The clock stands still, so the first and the third call are alike in operation,
        // parameters and time.
        for (const bool isSaved : {true, false, true})
            planner->setExhibitorSaved("1001", isSaved);
    });
    // The run gets the first addition through and then fails to hear about the removal. Had
    // deleting the first addition also taken its twin, the next run would end with the removal and
    // an empty planner.
    server.setFault(Fault::LoseReply, Remove);
    synchronise();
    server.setFault(Fault::None);

    synchronise();
    expectBothPlanners({"1001"});
}

TEST_F(PlannerWritesTest, AChangeThatOvertakesAReplayStillWins)
{
    whileOffline([this] {
        planner->setExhibitorSaved("1001", true);
        planner->saveNote("1002", "old");
    });
    stallAt(Add, [this] { startSync(); });
    // The old note is still waiting behind the stalled addition, so the new one is made in the
    // middle of the replay.
    planner->saveNote("1002", "new");
    server.release();
    expectBothPlanners({"1001", "1002: new"});
}

/// As while a synchronisation applies a long download: the show database answers nothing.
TEST_F(PlannerWritesTest, AChangeIsStoredWhileTheShowDatabaseIsBusyAndSentOnlyOnceWrittenThere)
{
    auto busy = hold(model.sqlConn);
    planner->markVisited("1001", true);
    EXPECT_THAT(storedCalls(), ElementsAre("UpdateExhibitorVisited tolv16|ZEL_tolv16|77|1001|true"));
    // Nothing is sent as long as the device's own planner lacks the change.
    EXPECT_TRUE(remoting.isIdle());

    busy.reset();
    expectBothPlanners({"1001 visited"});
}

/// As on a phone whose flash takes seconds for one sync: the stored calls answer nothing.
TEST_F(PlannerWritesTest, AChangeIsWrittenOnTheDeviceOnlyOnceItsCallIsStored)
{
    auto slowDisk = hold(calls.connection());
    planner->setExhibitorSaved("1001", true);
    // What a kill would leave. A reading in the model's turn would wait for the write.
    const auto onDisk = answerOf(
        model.sqlConn.runAhead([](SQLite::Database& database) { return runSql(database, PlannerQuery); }));
    // The planner must still be empty, since the call that would carry the change to the server is
    // not stored yet.
    EXPECT_THAT(firstColumn(onDisk.value_or(Rows())), IsEmpty())
        << "A kill now would leave a star that no stored call will send";
    EXPECT_TRUE(remoting.isIdle());

    slowDisk.reset();
    expectBothPlanners({"1001"});
}

/// A kill between the server's answer and the delete of the stored call leaves that call to be replayed, so
/// no newer call of its entry may reach the server before the delete.
TEST_F(PlannerWritesTest, AnEntrysNextCallIsSentOnlyOnceTheOneBeforeIsDeleted)
{
    for (const bool isReplayed : {false, true}) {
        SCOPED_TRACE(isReplayed ? "replayed" : "sent at once");
        // The number of calls is taken at the start of each pass, so the second pass does not
        // count those of the first.
        const auto order = [this, from = server.calls().size()] {
            QStringList calls;
            for (const RemoteTaskObject& call : server.calls().sliced(from))
                if (call.service == Add || call.service == Remove)
                    calls.append(call.service);
            return calls;
        };
        if (isReplayed) {
            whileOffline([this] {
                planner->setExhibitorSaved("1001", true);
                planner->setExhibitorSaved("1001", false);
            });
            // Here both calls are stored beforehand, and the replay has got as far as the
            // addition.
            stallAt(Add, [this] { startSync(); });
        } else {
            stallAt(Add, [this] { planner->setExhibitorSaved("1001", true); });
            planner->setExhibitorSaved("1001", false);
            // The removal is stored at once but held back, as the addition has no answer yet.
            ASSERT_EQ(storedCalls().size(), 2);
        }
        // From here the answer can arrive, but the stored addition cannot be deleted.
        auto slowDisk = hold(calls.connection());
        server.release();
        ASSERT_TRUE(waitFor([&] { return order().contains(Add) && remoting.isIdle(); }));
        // Gives the show database one more round, in which a removal sent too early would show up.
        sql("SELECT 1");
        EXPECT_THAT(order(), ElementsAre(Add));

        // Now the delete goes through, and only then may the removal follow.
        slowDisk.reset();
        expectBothPlanners({});
        EXPECT_THAT(order(), ElementsAre(Add, Remove));
    }
}

/// A synchronisation may bring a note from another device at the very moment that the visitor saves one.
TEST_F(PlannerWritesTest, ANoteIsStoredAtOnceAndMergedWithOneThatArrivedMeanwhile)
{
    planner->saveNote("1001", "seen");
    settle();
    // The database takes its work in order: this hold, then the arriving note, then the write of
    // the visitor's note. That write therefore finds "arrived" where the visitor had started from
    // "seen".
    auto applying = hold(model.sqlConn);
    model.sqlConn.run([](SQLite::Database& database) {
        return database.exec("UPDATE MyExhibitors SET Notes = 'arrived' WHERE ExhID = '1001'");
    });
    std::optional<QString> kept;
    const QObject owner;
    // The last argument is the text that the visitor began with. It differs from the note now in
    // the database, so neither text may be dropped, and the answer reports the merged one.
    planner->saveNote("1001", "typed", "seen").then(&owner, [&kept](const QString& note) { kept = note; });
    // Only the typed text can be stored at this point, because the merge needs the show database.
    EXPECT_THAT(storedCalls(), ElementsAre("UpdateAgendaNote tolv16|ZEL_tolv16|77|1001|typed"));

    applying.reset();
    expectBothPlanners({"1001: arrived\n\ntyped"});
    EXPECT_EQ(kept, "arrived\n\ntyped");
}

/// After a sign-in the download brings the visitor's planner, and the visitor taps while it is applied.
TEST_F(PlannerWritesTest, AChangeMadeWhileASignInsDownloadIsAppliedIsKeptAtOnceAndWins)
{
    signIn(DemoAccount::RegID);
    sync.expectPlannerOf(DemoAccount::RegID);
    stallAt(Download, [this] { startSync(); });
    auto applying = hold(model.sqlConn);
    server.release();
    // The download has reached the device but cannot be applied while the database is held.
    ASSERT_TRUE(waitFor([this] { return remoting.isIdle(); }));

    planner->saveNote("1003", "tapped meanwhile");
    EXPECT_THAT(storedCalls(), ElementsAre("UpdateAgendaNote tolv16|ZEL_tolv16|4711|1003|tapped meanwhile"));
    applying.reset();
    settle();
    // This visitor's planner is not empty, and the common query reads visitor 77, so the one note
    // is checked by itself.
    const QString note = "SELECT Notes FROM MyExhibitors WHERE RegID = '4711' AND ExhID = '1003'";
    EXPECT_EQ(text(note), "tapped meanwhile");
    EXPECT_THAT(column(server.state().query(note), "Notes"), ElementsAre("tapped meanwhile"));
    EXPECT_THAT(storedCalls(), IsEmpty());
}

/// What a kill between storing a change and writing it leaves: the change on neither side.
TEST_F(PlannerWritesTest, AStoredChangeIsWrittenOnTheDeviceAgainAndReachesTheServerOnce)
{
    // The rows go straight into the store, so the show database knows nothing of them. The last
    // one belongs to visitor 78 and must not turn up in the planner of 77.
    callsSql(R"(INSERT INTO RemotingQueue VALUES
                ('AddExhibitorToVelto', 'tolv16|ZEL_tolv16|77|1001', '2016-10-19 08:59:58'),
                ('UpdateAgendaNote', 'tolv16|ZEL_tolv16|77|1001|kept', '2016-10-19 08:59:59'),
                ('AddScheduleToVelto', 'ZEL_tolv16|78|5', '2016-10-19 08:59:59'))");
    // Writes the stored changes on the device; the addition and the note end up in one entry.
    answerOf(calls.rewrite(Visitor));
    EXPECT_EQ(onDevice(), QStringList{"1001: kept"});

    synchronise();
    EXPECT_EQ(onServer(), QStringList{"1001: kept"});
    // One call of each kind shows that writing the changes again did not send them as well.
    EXPECT_EQ(server.calls(Add).size(), 1);
    EXPECT_EQ(server.calls(Note).size(), 1);
}

TEST_F(PlannerWritesTest, AChangeMadeDuringAReplayWaitsBehindTheStoredCallsOfItsEntry)
{
    whileOffline([this] {
        planner->setExhibitorSaved("1001", true);
        planner->setExhibitorSaved("1002", true);
    });
    stallAt(Add, [this] { startSync(); });
    // The stored addition of 1002 has not been replayed yet, so this removal has to wait for it.
    // Exhibitor 1003 has no stored call, and its addition can go at once.
    planner->setExhibitorSaved("1002", false);
    planner->setExhibitorSaved("1003", true);
    // The device shows both changes without waiting for the server.
    ASSERT_TRUE(waitFor([this] { return onDevice() == QStringList{"1001", "1003"}; }));
    server.release();
    expectBothPlanners({"1001", "1003"});

    QStringList order;
    // Leaves out the run's own calls. The last parameter of the others is the exhibitor.
    for (const RemoteTaskObject& call : server.calls())
        if (call.service != Download && call.service != RemotingEvent::MarkDeviceSyncComplete)
            order.append(call.service + ' ' + call.params.last().toString());
    // 1003 gets ahead while 1001 is stalled, but the removal of 1002 still follows its addition.
    EXPECT_THAT(order, ElementsAre(Add + " 1001", Add + " 1003", Add + " 1002", Remove + " 1002"));
}

TEST_F(PlannerWritesTest, ADownloadNeverUndoesAChangeThatTheServerHadNotHeardOf)
{
    planner->setExhibitorSaved("1001", true);
    planner->saveNote("1002", "old");
    settle();
    stallAt(Download, [this] { startSync(); });
    // Both changes are made while the download is on its way, so it may bring the planner as it
    // was before them.
    planner->setExhibitorSaved("1001", false);
    planner->saveNote("1002", "new");
    server.release();
    expectBothPlanners({"1002: new"});
}

TEST_F(PlannerWritesTest, ADownloadNeverUndoesAChangeThatFailedJustBeforeIt)
{
    planner->setExhibitorSaved("1001", true);
    server.setResult(Remove, "failure");
    stallAt(Remove, [this] { planner->setExhibitorSaved("1001", false); });
    // The removal is about to be refused, so the server still has 1001 and the download can bring
    // it back. Only the device is compared, because the two sides still differ at the end.
    startSync();
    ASSERT_TRUE(waitFor([this] { return events.contains("Downloading Updates..."); }));
    server.release();
    settle();
    EXPECT_THAT(onDevice(), IsEmpty());
}

TEST_F(PlannerWritesTest, OneGoodRunMendsAnyMixOfChangesFailuresAndCancels)
{
    // The fixed seed gives the same rolls in every run, and taking the remainder avoids the
    // standard distributions, whose results differ between libraries.
    std::mt19937 dice(2016);
    const auto roll = [&dice](unsigned sides) { return static_cast<int>(dice() % sides); };
    // No fault is listed twice, so two of five such rolls clear the last one.
    const QList<Fault> faults{Fault::None, Fault::None, Fault::Refuse, Fault::Drop, Fault::LoseReply};

    struct Entry
    {
        bool isVisited = false;
        QString note;
    };
    // What the visitor expects to see; an exhibitor that is missing here is not in the planner. It
    // is kept over all rounds, as the planner is, and its sorted keys match the order of the
    // query.
    QMap<QString, Entry> wanted;

    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 20; ++step) {
            // With only two exhibitors, changes often meet others of the same entry that are still
            // on their way.
            const QString exhID = QString::number(1001 + roll(2));
            switch (roll(8)) {
            case 0:
                // Keeps the mark and the note of an exhibitor that is already saved, and otherwise
                // starts an empty entry.
                wanted.insert(exhID, wanted.value(exhID));
                planner->setExhibitorSaved(exhID, true);
                break;
            case 1:
                wanted.remove(exhID);
                planner->setExhibitorSaved(exhID, false);
                break;
            case 2:
                // The index operator creates a missing entry, just as a note or a visit puts an
                // exhibitor into the planner.
                wanted[exhID].note = QString::number(roll(3));
                planner->saveNote(exhID, wanted[exhID].note);
                break;
            case 3:
                wanted[exhID].isVisited = roll(2) == 0;
                planner->markVisited(exhID, wanted[exhID].isVisited);
                break;
            case 4:
                server.setFault(faults[roll(faults.size())]);
                break;
            case 5:
                // Two rolls in three start a run; the third cancels.
                roll(3) > 0 ? startSync() : sync.cancel();
                break;
            case 6:
                settle();
                break;
            default:
                // Lets what is under way move on a little.
                sql("SELECT 1");
            }
        }
        settle();
        // The round has come to rest with its last fault still set. With the fault gone, a single
        // run has to bring everything into line.
        server.setFault(Fault::None);
        synchronise();

        QStringList entries;
        for (const auto& [exhID, entry] : wanted.asKeyValueRange())
            entries.append(exhID + (entry.isVisited ? " visited" : "")
                           + (entry.note.isEmpty() ? "" : ": " + entry.note));
        expectBothPlanners(entries);
    }
}

} // namespace
