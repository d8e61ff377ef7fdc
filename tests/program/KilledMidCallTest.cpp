#include "globals/AppConfig.h"
#include "program/Program.h"
#include "server/DemoAccount.h"
#include "sync/StoredCalls.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <SQLiteCpp/Database.h>

#include <csignal>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

namespace {

const QString CalloranNurseries = "2317";
const QString StarsOnServer = "SELECT ExhID FROM MyExhibitors WHERE RegID = '" + DemoAccount::RegID + "'";
const QString StarsOnDevice = "SELECT ExhID FROM MyExhibitors";

struct KilledMidCall : Program
{
    void startSignedIn(const QStringList& serverOptions = {})
    {
        ASSERT_NO_FATAL_FAILURE(startOn({640, 1136}, 326, {100, 652}, startServer(serverOptions)));
    }

    /// Signs in and comes to the deck, with the help shown once and gone.
    void startAndSignIn()
    {
        ASSERT_NO_FATAL_FAILURE(startSignedIn());
        ASSERT_NO_FATAL_FAILURE(signInOnAPhone());
        ASSERT_NO_FATAL_FAILURE(click({320, 568}));
    }

    void dismissNotice() const { ASSERT_NO_FATAL_FAILURE(click({320, 652})); }

    /// From the deck: Find Exhibitors, Exhibitors A to Z, its picker, and "C".
    void openTheLetterC()
    {
        for (const QPoint point : {QPoint(400, 500), {200, 455}, {300, 118}, {200, 330}})
            ASSERT_NO_FATAL_FAILURE(click(point));
    }

    void killBoth()
    {
        ASSERT_NO_FATAL_FAILURE(killGuide());
        server.kill();
        ASSERT_TRUE(server.waitForFinished());
    }

    void killGuide()
    {
        guide.kill();
        ASSERT_TRUE(guide.waitForFinished());
        guideLog += guide.readAllStandardError();
    }

    /// Changes for every device that take the guide some seconds to apply: new products, while the server
    /// is not running.
    void publishManyChanges()
    {
        SQLite::Database state(folder.filePath("server/server.db").toStdString(), SQLite::OPEN_READWRITE);
        state.exec(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000)
            INSERT INTO Journal (RegID, CommandType, TableName, ShellCommand, ShellFilter)
            SELECT '', 'INSERT', 'Products', '(ProductID, ExhID, ProductName)',
                   (2000000 + i) || ', ''1001'', ''Garden lantern no. ' || i || '''' FROM n)");
    }

    /// The planner calls for one exhibitor of the demo account that the server took up, in order.
    QStringList callsTakenUp(const QString& exhID)
    {
        QStringList found;
        for (const QString& line : QString(server.readAllStandardError()).split('\n')) {
            if (line.endsWith(' ' + DemoAccount::RegID + ' ' + exhID))
                found.append(line.section(' ', 1, 1));
        }
        return found;
    }
};

} // namespace

/// A phone's system ends a guide in the background at any moment, while a call waits for its answer.
TEST_F(KilledMidCall, AStarTappedBeforeAKillReachesTheServerAfterTheRestart)
{
    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    ASSERT_NO_FATAL_FAILURE(signInOnAPhone());
    ASSERT_NO_FATAL_FAILURE(click({320, 568}));
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());

    // The server takes the call and never answers it.
    ASSERT_EQ(kill(pid_t(server.processId()), SIGSTOP), 0);
    ASSERT_NO_FATAL_FAILURE(click({585, 367}));
    ASSERT_TRUE(waitFor([this] {
        return stored("SELECT ExhID FROM MyExhibitors WHERE ExhID = '2317'")
               == QStringList{CalloranNurseries};
    }));
    ASSERT_NO_FATAL_FAILURE(killBoth());
    ASSERT_THAT(storedOnServer(StarsOnServer), Not(Contains(CalloranNurseries)));

    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    EXPECT_TRUE(waitFor([this] { return storedOnServer(StarsOnServer).contains(CalloranNurseries); }));
    EXPECT_TRUE(waitFor([this] { return storedCalls("SELECT FunctionCall FROM RemotingQueue").isEmpty(); }));
    EXPECT_THAT(stored("SELECT ExhID FROM MyExhibitors"), Contains(CalloranNurseries));
}

/// Whenever the kill comes, the next start leaves the device and the server of one mind, with nothing left
/// to replay.
TEST_F(KilledMidCall, AKillAtAnyMomentAfterATapLeavesBothPlannersAlike)
{
    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    ASSERT_NO_FATAL_FAILURE(signInOnAPhone());
    ASSERT_NO_FATAL_FAILURE(click({320, 568}));

    // The stars of Calloran & Daughters Spas, Calloran Brothers Casual Living, Solar and Supply.
    const std::tuple<QString, int, int> taps[] = {
        {"2070", 543, 0}, {"2010", 631, 40}, {"2383", 719, 120}, {"2311", 807, 400}};
    for (const auto& [exhID, y, delayMs] : taps) {
        SCOPED_TRACE(delayMs);
        ASSERT_NO_FATAL_FAILURE(openTheLetterC());
        input(QString("mousemove 585 %1 click 1").arg(y));
        QThread::msleep(delayMs);
        ASSERT_NO_FATAL_FAILURE(killBoth());

        ASSERT_NO_FATAL_FAILURE(startSignedIn());
        const QString query = "SELECT ExhID FROM MyExhibitors WHERE ExhID = '" + exhID + "'";
        EXPECT_TRUE(waitFor([&] {
            return storedCalls("SELECT FunctionCall FROM RemotingQueue").isEmpty()
                   && stored(query) == storedOnServer(query + " AND RegID = '" + DemoAccount::RegID + "'");
        })) << "On the device "
            << stored(query).join(' ').toStdString() << ", on the server "
            << storedOnServer(query).join(' ').toStdString();
        ASSERT_NO_FATAL_FAILURE(click({320, 652}));
    }
}

/// A synchronisation's transaction holds the show database for seconds, and a phone's system may end the
/// guide meanwhile.
TEST_F(KilledMidCall, AStarTappedWhileALongDownloadIsAppliedSurvivesAKill)
{
    ASSERT_NO_FATAL_FAILURE(startAndSignIn());
    ASSERT_NO_FATAL_FAILURE(killBoth());
    publishManyChanges();

    // Time enough to open the list before the changes arrive.
    logging = "guide.sync.debug=true";
    ASSERT_NO_FATAL_FAILURE(startSignedIn({"--delay", "4000"}));
    ASSERT_NO_FATAL_FAILURE(dismissNotice());
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());
    ASSERT_TRUE(waitForLog("Applying Updates..."));
    input("mousemove 585 367 click 1");
    QThread::msleep(200);
    ASSERT_NO_FATAL_FAILURE(killGuide());
    ASSERT_FALSE(guideLog.contains("Finishing Up...")) << "The changes were applied before the kill";
    EXPECT_THAT(storedCalls("SELECT FunctionParameters FROM RemotingQueue"),
                Contains("tolv16|ZEL_tolv16|" + DemoAccount::RegID + '|' + CalloranNurseries));

    server.kill();
    ASSERT_TRUE(server.waitForFinished());
    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    EXPECT_TRUE(waitFor([this] { return stored(StarsOnDevice).contains(CalloranNurseries); }));
    guideLog += guide.readAllStandardError();
    EXPECT_FALSE(guideLog.contains("Finishing Up...")) << "The star came back only with the download";
    EXPECT_TRUE(waitFor([this] {
        return storedOnServer(StarsOnServer).contains(CalloranNurseries)
               && storedCalls("SELECT FunctionCall FROM RemotingQueue").isEmpty();
    }));
    ASSERT_TRUE(waitForLog("Finishing Up..."));
    EXPECT_THAT(stored(StarsOnDevice), Contains(CalloranNurseries));
    EXPECT_EQ(stored("SELECT count(*) FROM Products WHERE ProductID > 2000000"), QStringList{"300000"});
}

/// A phone's flash under load can take seconds for one sync, and the system may end the guide meanwhile.
TEST_F(KilledMidCall, AStarTappedWhileTheDiskIsSlowIsNeverLeftOnTheDeviceAlone)
{
    ASSERT_NO_FATAL_FAILURE(startAndSignIn());
    ASSERT_NO_FATAL_FAILURE(killBoth());
    slowDisk = {"_calls.db", 3000};
    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    ASSERT_NO_FATAL_FAILURE(dismissNotice());
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());
    input("mousemove 585 367 click 1");
    QThread::msleep(1000);
    ASSERT_NO_FATAL_FAILURE(killBoth());
    const QString star = StarsOnDevice + " WHERE ExhID = '" + CalloranNurseries + "'";
    if (!stored(star).isEmpty()) {
        EXPECT_THAT(storedCalls("SELECT FunctionParameters FROM RemotingQueue"),
                    Contains("tolv16|ZEL_tolv16|" + DemoAccount::RegID + '|' + CalloranNurseries))
            << "The device holds a star that no stored call will send";
    }

    slowDisk.reset();
    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    const QString onServer = StarsOnServer + " AND ExhID = '" + CalloranNurseries + "'";
    EXPECT_TRUE(waitFor([&] {
        return storedCalls("SELECT FunctionCall FROM RemotingQueue").isEmpty()
               && stored(star) == storedOnServer(onServer);
    })) << "On the device "
        << stored(star).join(' ').toStdString() << ", on the server "
        << storedOnServer(onServer).join(' ').toStdString();
}

/// Save reads nothing before it stores the note, so a synchronisation's transaction cannot keep it in memory.
TEST_F(KilledMidCall, ANoteSavedWhileALongDownloadIsAppliedSurvivesAKill)
{
    ASSERT_NO_FATAL_FAILURE(startAndSignIn());
    ASSERT_NO_FATAL_FAILURE(killBoth());
    publishManyChanges();

    logging = "guide.sync.debug=true";
    ASSERT_NO_FATAL_FAILURE(startSignedIn({"--delay", "4000"}));
    ASSERT_NO_FATAL_FAILURE(dismissNotice());
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());
    // Calloran Nurseries, its Actions tab and Edit Notes.
    for (const QPoint point : {QPoint(250, 367), {480, 133}, {320, 405}})
        ASSERT_NO_FATAL_FAILURE(click(point));
    type("Ask about bulk price");
    ASSERT_TRUE(waitForLog("Applying Updates..."));
    input("mousemove 384 440 click 1");
    QThread::msleep(200);
    ASSERT_NO_FATAL_FAILURE(killGuide());
    ASSERT_FALSE(guideLog.contains("Finishing Up...")) << "The changes were applied before the kill";
    const QString noted =
        "tolv16|ZEL_tolv16|" + DemoAccount::RegID + '|' + CalloranNurseries + "|Ask about bulk price";
    EXPECT_THAT(storedCalls("SELECT FunctionParameters FROM RemotingQueue"), Contains(noted));

    server.kill();
    ASSERT_TRUE(server.waitForFinished());
    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    const QString note = "SELECT Notes FROM MyExhibitors WHERE ExhID = '" + CalloranNurseries + "'";
    EXPECT_TRUE(waitFor([&] {
        return stored(note) == QStringList{"Ask about bulk price"}
               && storedOnServer(note) == QStringList{"Ask about bulk price"}
               && storedCalls("SELECT FunctionCall FROM RemotingQueue").isEmpty();
    })) << "On the device "
        << stored(note).join(' ').toStdString() << ", on the server "
        << storedOnServer(note).join(' ').toStdString();
}

/// A phone's flash may lose a file's last writes in a power cut.
TEST_F(KilledMidCall, ADamagedFileOfStoredCallsLetsTheGuideStartAndBothPlannersAgree)
{
    ASSERT_NO_FATAL_FAILURE(startAndSignIn());
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());
    // Four stars that the server takes and never answers.
    ASSERT_EQ(kill(pid_t(server.processId()), SIGSTOP), 0);
    for (const int y : {367, 543, 631, 719})
        ASSERT_NO_FATAL_FAILURE(click({585, y}));
    ASSERT_TRUE(
        waitFor([this] { return storedCalls("SELECT FunctionCall FROM RemotingQueue").size() == 4; }));
    ASSERT_NO_FATAL_FAILURE(killBoth());
    QFile calls(StoredCalls::pathBeside(folder.filePath("storage/" + AppConfig::stagingDatabase)));
    ASSERT_TRUE(calls.resize(100));

    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    ASSERT_NO_FATAL_FAILURE(dismissNotice());
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());
    EXPECT_TRUE(waitFor([this] {
        return storedCalls("SELECT FunctionCall FROM RemotingQueue").isEmpty()
               && stored(StarsOnDevice + " ORDER BY ExhID")
                      == storedOnServer(StarsOnServer + " ORDER BY ExhID");
    })) << "On the device "
        << stored(StarsOnDevice).join(' ').toStdString() << ", on the server "
        << storedOnServer(StarsOnServer).join(' ').toStdString();
    EXPECT_THAT(stored(StarsOnDevice), AllOf(Contains(CalloranNurseries), Contains("2383")));
    EXPECT_THAT(QDir(folder.filePath("storage")).entryList({"zeldata_stage_calls.damaged-*.db"}), SizeIs(1));
}

/// A visitor's other device must never be able to fetch an older state than the one the server had last.
TEST_F(KilledMidCall, AnUnstarDuringASlowReplayReachesTheServerAfterTheStoredStar)
{
    ASSERT_NO_FATAL_FAILURE(startAndSignIn());
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());
    // The stars of Calloran & Daughters Spas and of Calloran Brothers Casual Living, never answered.
    ASSERT_EQ(kill(pid_t(server.processId()), SIGSTOP), 0);
    ASSERT_NO_FATAL_FAILURE(click({585, 543}));
    ASSERT_NO_FATAL_FAILURE(click({585, 631}));
    ASSERT_TRUE(
        waitFor([this] { return storedCalls("SELECT FunctionCall FROM RemotingQueue").size() == 2; }));
    ASSERT_NO_FATAL_FAILURE(killBoth());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "demo.calls.debug=true");
    server.setProcessEnvironment(environment);
    logging = "guide.sync.debug=true";
    ASSERT_NO_FATAL_FAILURE(startSignedIn({"--delay", "3000"}));
    ASSERT_NO_FATAL_FAILURE(dismissNotice());
    ASSERT_NO_FATAL_FAILURE(openTheLetterC());
    ASSERT_TRUE(waitForLog("Syncing Velto Planner Data... 1 of 2"));
    ASSERT_NO_FATAL_FAILURE(click({585, 631}));
    guideLog += guide.readAllStandardError();
    ASSERT_FALSE(guideLog.contains("2 of 2")) << "The replay came to the second star before the tap";

    ASSERT_TRUE(waitForLog("Finishing Up..."));
    EXPECT_TRUE(waitFor([this] {
        return storedCalls("SELECT FunctionCall FROM RemotingQueue").isEmpty()
               && storedOnServer(StarsOnServer + " AND ExhID = '2010'").isEmpty();
    }));
    EXPECT_THAT(callsTakenUp("2010"), ElementsAre("AddExhibitorToVelto", "RemoveExhibitorFromVelto"));
    EXPECT_THAT(stored(StarsOnDevice), AllOf(Contains("2070"), Not(Contains("2010"))));
}
