#include "globals/AppConfig.h"
#include "server/DemoAccount.h"
#include "support/Testing.h"

#include <QColor>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <csignal>

using testing::HasSubstr;

namespace {

/// The programs as a user starts them, worked through the display's own mouse and keyboard.
struct Program : testing::Test
{
    ~Program() override
    {
        for (QProcess* process : {&guide, &server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    QString startServer()
    {
        server.start(buildDir().filePath("demo-server"),
                     {"--port", "0", "--state", folder.filePath("server")});
        EXPECT_TRUE(waitFor([this] { return server.canReadLine(); }));
        return QString(server.readLine()).trimmed().section(' ', -1);
    }

    void startGuide(const QStringList& options)
    {
        guide.start(buildDir().filePath("show-guide"),
                    QStringList{"--storage", folder.filePath("storage")} + options);
    }

    /// The exit status, or -1 for a crash or a program that does not end.
    int exitStatus()
    {
        const bool hasEnded = waitFor([this] { return guide.state() == QProcess::NotRunning; });
        return hasEnded && guide.exitStatus() == QProcess::NormalExit ? guide.exitCode() : -1;
    }

    static void input(const QString& commands)
    {
        ASSERT_EQ(QProcess::execute("xdotool", commands.split(' ')), 0);
    }

    /// The window has the top left corner of the display to itself.
    static QColor colourAt(int x, int y)
    {
        return QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixelColor(0, 0);
    }

    /// Leaves the sign-in standing, with the keyboard. No window manager is there to hand that over.
    static void dismissStagingNotice()
    {
        const auto showsNotice = [] {
            return colourAt(80, 568) == Qt::white && colourAt(20, 568) != Qt::white;
        };
        ASSERT_TRUE(waitFor(showsNotice));
        input("search --onlyvisible --name Show.Guide windowfocus --sync");
        input("key Return");

        const QColor skipButtonBlue("#1F6FC9");
        ASSERT_TRUE(waitFor([&] { return colourAt(80, 1085) == skipButtonBlue; }));
    }

    QTemporaryDir folder;
    QProcess server;
    QProcess guide;
};

} // namespace

TEST_F(Program, ANewVisitorSignsInAndLeavesByTheBackKey)
{
    startGuide({"--screen", "640x1136", "--server", startServer()});
    ASSERT_NO_FATAL_FAILURE(dismissStagingNotice());
    input("mousemove 500 376 click 1 type " + DemoAccount::Email + '\t' + DemoAccount::Password);
    input("key Return");

    const auto hasSynchronised = [this] {
        const QString path = folder.filePath("storage/" + AppConfig::stagingDatabase);
        SQLite::Database show(path.toStdString(), SQLite::OPEN_READONLY, 5000);
        return show.execAndGet("SELECT count(*) FROM MyExhibitors").getInt() > 0;
    };
    ASSERT_TRUE(waitFor(hasSynchronised));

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

    kill(pid_t(guide.processId()), SIGINT);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(guide.readAllStandardError(), "");
}

TEST_F(Program, HelpAndMistakesEndItAtOnce)
{
    startGuide({"--help"});
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_THAT(guide.readAllStandardOutput().toStdString(), HasSubstr("--screen WxH"));

    QFile(folder.filePath(AppConfig::productionDatabase)).open(QIODevice::WriteOnly);
    startGuide({"--package", folder.path(), "--server", "http://127.0.0.1:1"});
    EXPECT_EQ(exitStatus(), 2);
    EXPECT_EQ(guide.readAllStandardError(), "show-guide: A production package takes no --server.\n");
}
