#include "program/Program.h"
#include "server/DemoAccount.h"

#include <QThread>

#include <csignal>

using testing::Contains;
using testing::Not;

namespace {

const QString CalloranNurseries = "2317";
const QString StarsOnServer = "SELECT ExhID FROM MyExhibitors WHERE RegID = '" + DemoAccount::RegID + "'";

struct KilledMidCall : Program
{
    void startSignedIn() { ASSERT_NO_FATAL_FAILURE(startOn({640, 1136}, 326, {100, 652}, startServer())); }

    /// From the deck: Find Exhibitors, Exhibitors A to Z, its picker, and "C".
    void openTheLetterC()
    {
        for (const QPoint point : {QPoint(400, 500), {200, 455}, {300, 118}, {200, 330}})
            ASSERT_NO_FATAL_FAILURE(click(point));
    }

    void killBoth()
    {
        guide.kill();
        ASSERT_TRUE(guide.waitForFinished());
        server.kill();
        ASSERT_TRUE(server.waitForFinished());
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
    EXPECT_TRUE(waitFor([this] { return stored("SELECT FunctionCall FROM RemotingQueue").isEmpty(); }));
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
            return stored("SELECT FunctionCall FROM RemotingQueue").isEmpty()
                   && stored(query) == storedOnServer(query + " AND RegID = '" + DemoAccount::RegID + "'");
        })) << "On the device "
            << stored(query).join(' ').toStdString() << ", on the server "
            << storedOnServer(query).join(' ').toStdString();
        ASSERT_NO_FATAL_FAILURE(click({320, 652}));
    }
}
