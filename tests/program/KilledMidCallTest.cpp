#include "program/Program.h"

#include <csignal>

using testing::Contains;
using testing::Not;

namespace {

const QString CalloranNurseries = "2317";
const QString StarsOnServer = "SELECT ExhID FROM MyExhibitors WHERE RegID = '4711'";

} // namespace

/// A phone's system ends a guide in the background at any moment, while a call waits for its answer.
TEST_F(Program, AStarTappedBeforeAKillReachesTheServerAfterTheRestart)
{
    ASSERT_NO_FATAL_FAILURE(startOn({640, 1136}, 326, {100, 652}, startServer()));
    ASSERT_NO_FATAL_FAILURE(signInOnAPhone());
    // Get Started, Find Exhibitors, Exhibitors A to Z, its picker, and "C".
    for (const QPoint point : {QPoint(320, 568), {400, 500}, {200, 455}, {300, 118}, {200, 330}})
        ASSERT_NO_FATAL_FAILURE(click(point));

    // The server takes the call and never answers it.
    ASSERT_EQ(kill(pid_t(server.processId()), SIGSTOP), 0);
    ASSERT_NO_FATAL_FAILURE(click({585, 367}));
    ASSERT_TRUE(waitFor([this] {
        return stored("SELECT ExhID FROM MyExhibitors WHERE ExhID = '2317'")
               == QStringList{CalloranNurseries};
    }));
    guide.kill();
    ASSERT_TRUE(guide.waitForFinished());
    server.kill();
    ASSERT_TRUE(server.waitForFinished());
    ASSERT_THAT(storedOnServer(StarsOnServer), Not(Contains(CalloranNurseries)));

    ASSERT_NO_FATAL_FAILURE(startOn({640, 1136}, 326, {100, 652}, startServer()));
    EXPECT_TRUE(waitFor([this] { return storedOnServer(StarsOnServer).contains(CalloranNurseries); }));
    EXPECT_TRUE(waitFor([this] { return stored("SELECT FunctionCall FROM RemotingQueue").isEmpty(); }));
    EXPECT_THAT(stored("SELECT ExhID FROM MyExhibitors"), Contains(CalloranNurseries));
}
