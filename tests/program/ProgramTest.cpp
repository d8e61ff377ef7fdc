/*
 * Follows the guide's process to its end, by the back key, by Ctrl+C or by its options, and checks
 * the exit status and what it printed. Standard error is read after exitStatus() has waited for
 * that end, so the output is complete.
 */
#include "program/Program.h"
#include "globals/AppConfig.h"
#include "server/DemoAccount.h"

#include <csignal>

using testing::HasSubstr;

TEST_F(Program, ANewVisitorSignsInAndLeavesByTheBackKey)
{
    startGuide({"--screen", "640x1136", "--server", startServer()});
    ASSERT_NO_FATAL_FAILURE(dismissStagingNotice());
    // The tab moves from the email field to the password. input() splits only at spaces, so it
    // stays within the typed text.
    input("mousemove 500 376 click 1 type " + DemoAccount::Email + '\t' + DemoAccount::Password);
    input("key Return");

    ASSERT_TRUE(waitFor([this] { return !stored("SELECT ExhID FROM MyExhibitors").isEmpty(); }));

    // The first presses are spent on the sign-in sliding away and on the help overlay.
    EXPECT_TRUE(waitFor([this] {
        input("key Escape");
        return guide.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(guide.readAllStandardError(), "");
}

TEST_F(Program, StartsWithoutTheWebEngineAndEndsInOrderAtCtrlC)
{
    startGuide({"--screen", "640x1136", "--server", "http://127.0.0.1:1"});
    ASSERT_NO_FATAL_FAILURE(dismissStagingNotice());

    QFile libraries(QString("/proc/%1/maps").arg(guide.processId()));
    ASSERT_TRUE(libraries.open(QIODevice::ReadOnly));
    EXPECT_FALSE(libraries.readAll().contains("WebEngine"));

    // Unhandled, this signal would end the process abnormally and exitStatus() would give -1.
    kill(pid_t(guide.processId()), SIGINT);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(guide.readAllStandardError(), "");
}

TEST_F(Program, HelpAndMistakesEndItAtOnce)
{
    startGuide({"--help"});
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_THAT(guide.readAllStandardOutput().toStdString(), HasSubstr("--screen WxH"));

    // An empty file of this name is enough for the folder to be taken as a production package.
    QFile(folder.filePath(AppConfig::productionDatabase)).open(QIODevice::WriteOnly);
    startGuide({"--package", folder.path(), "--server", "http://127.0.0.1:1"});
    EXPECT_EQ(exitStatus(), 2);
    EXPECT_EQ(guide.readAllStandardError(), "show-guide: A production package takes no --server.\n");
}
