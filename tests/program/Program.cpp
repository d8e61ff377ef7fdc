/*
 * Runs the server and the guide as child processes, sends them input through xdotool, and learns
 * what they did from screen grabs, log output and the files they write. Both keep their files in
 * one temporary folder, so a program started again within a test finds its earlier state. A test
 * starts the server first, as the guide needs the address it returns. Clicks rest on view() and
 * settle(), which in turn depend on the stage size that startOn() sets.
 */
#include "program/Program.h"

#include "globals/AppConfig.h"
#include "models/DBModel.h"
#include "server/DemoAccount.h"
#include "sync/StoredCalls.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// Waits for both to end, so that neither still writes into the folder when it is removed. The
// folder is the first member declared and therefore the last destroyed.
Program::~Program()
{
    for (QProcess* process : {&guide, &server}) {
        process->kill();
        process->waitForFinished();
    }
}

// Port 0 lets the system choose a free port, so the address is known only from the server's first
// line, where it follows the last space. If no line comes, the test fails and the result is empty.
QString Program::startServer(const QStringList& options)
{
    server.start(buildDir().filePath("demo-server"),
                 QStringList{"--port", "0", "--state", folder.filePath("server")} + options);
    EXPECT_TRUE(waitFor([this] { return server.canReadLine(); }));
    return QString(server.readLine()).trimmed().section(' ', -1);
}

void Program::startGuide(const QStringList& options)
{
    // As a visitor starts it, not as the test harness runs itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString name : {"QSG_RENDER_LOOP", "QML_NO_TOUCH_COMPRESSION"})
        environment.remove(name);
    if (!logging.isEmpty())
        environment.insert("QT_LOGGING_RULES", logging);
    if (slowDisk) {
        environment.insert("LD_PRELOAD", SLOW_DISK_LIBRARY);
        environment.insert("GUIDE_SLOW_SYNC_FILES", slowDisk->first);
        environment.insert("GUIDE_SLOW_SYNC_MS", QString::number(slowDisk->second));
    }
    guide.setProcessEnvironment(environment);
    guideLog.clear();
    guide.start(buildDir().filePath("show-guide"),
                QStringList{"--storage", folder.filePath("storage")} + options);
}

void Program::startOn(QSize screen, int dpi, QPoint notice, const QString& server)
{
    // Must come before the first view(), which grabs the top four fifths: 640 x 908 of a 640 x
    // 1136 stage. The notice's point has to lie within that.
    stage = screen;
    startGuide({"--screen", QString("%1x%2").arg(screen.width()).arg(screen.height()), "--dpi",
                QString::number(dpi), "--server", server});
    ASSERT_TRUE(waitFor([&] { return view().pixelColor(notice) == Qt::white; }));
    settle();
}

// The points fit a 640 x 1136 screen on which the notice still stands, as startOn() leaves it.
void Program::signInOnAPhone()
{
    ASSERT_NO_FATAL_FAILURE(click({320, 652}));
    ASSERT_NO_FATAL_FAILURE(click({500, 376}));
    input("type " + DemoAccount::Email);
    ASSERT_NO_FATAL_FAILURE(click({500, 460}));
    input("type " + DemoAccount::Password);
    ASSERT_NO_FATAL_FAILURE(click({320, 560}));
    ASSERT_TRUE(waitFor([this] { return !stored("SELECT ExhID FROM MyExhibitors").isEmpty(); }));
    settle();
}

// Reading empties the process's buffer, so the output is gathered in guideLog. That also finds a
// text that arrives in two pieces.
bool Program::waitForLog(const QString& text)
{
    return waitFor([&] {
        guideLog += guide.readAllStandardError();
        return guideLog.contains(text.toUtf8());
    });
}

int Program::exitStatus()
{
    const bool hasEnded = waitFor([this] { return guide.state() == QProcess::NotRunning; });
    return hasEnded && guide.exitStatus() == QProcess::NormalExit ? guide.exitCode() : -1;
}

namespace {

// A file not yet created gives an empty list, so callers can poll before the guide has made it. A
// locked database is waited for up to 5000 ms.
QStringList firstColumn(const QString& path, const QString& query)
{
    if (!QFile::exists(path))
        return {};
    // A guide killed in a transaction leaves a journal, which the first reader must roll back. One killed
    // while changes are applied leaves a write-ahead log, whose index a reader must be able to write.
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE, 5000);
    SQLite::Statement statement(database, query.toStdString());
    QStringList found;
    while (statement.executeStep())
        found.append(QString::fromStdString(statement.getColumn(0).getString()));
    return found;
}

} // namespace

QStringList Program::stored(const QString& query) const
{
    return firstColumn(folder.filePath("storage/" + AppConfig::stagingDatabase), query);
}

QStringList Program::storedCalls(const QString& query) const
{
    return firstColumn(StoredCalls::pathBeside(folder.filePath("storage/" + AppConfig::stagingDatabase)),
                       query);
}

QStringList Program::storedOnServer(const QString& query) const
{
    return firstColumn(folder.filePath("server/server.db"), query);
}

QByteArray Program::analytics() const
{
    QFile hits(folder.filePath("storage/desktop/analytics.jsonl"));
    return hits.open(QIODevice::ReadOnly) ? hits.readAll() : QByteArray();
}

// Each space separates two arguments, so text that itself holds spaces must go through type().
void Program::input(const QString& commands)
{
    ASSERT_EQ(QProcess::execute("xdotool", commands.split(' ')), 0);
}

void Program::type(const QString& text)
{
    ASSERT_EQ(QProcess::execute("xdotool", {"type", text}), 0);
}

QColor Program::colourAt(int x, int y)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixelColor(0, 0);
}

QImage Program::view() const
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, 0, 0, stage.width(), stage.height() * 4 / 5)
        .toImage();
}

// Every change starts the 300 ms again: if the view last changes at 250 ms, this returns at 550 ms
// or later.
void Program::settle() const
{
    // Longer than a few frames, and shorter than half the blink of a text cursor.
    constexpr int stillMs = 300;
    QImage last = view();
    QElapsedTimer still;
    still.start();
    ASSERT_TRUE(waitFor([&] {
        QImage now = view();
        if (now != last) {
            last = std::move(now);
            still.restart();
        }
        return still.elapsed() >= stillMs;
    })) << "The screen never came to rest";
}

void Program::click(QPoint point) const
{
    input(QString("mousemove %1 %2").arg(point.x()).arg(point.y()));
    // Grabbed after the pointer has moved, so that only what follows the press counts as an
    // answer. A click that changes nothing but the foot of the window would time out.
    const QImage before = view();
    input("click 1");
    ASSERT_TRUE(waitFor([&] { return view() != before; }))
        << "Nothing answered a click at " << point.x() << ", " << point.y();
    settle();
}

void Program::swipe(QPoint from, QPoint to)
{
    constexpr int moves = 15;
    QString commands = QString("mousemove %1 %2 mousedown 1").arg(from.x()).arg(from.y());
    for (int move = 1; move <= moves; ++move) {
        // Multiplies before dividing, so the last move lands exactly on the end. From x 20 to 620
        // the steps fall on 60, 100 and so on up to 620.
        const QPoint point = from + (to - from) * move / moves;
        commands += QString(" sleep 0.02 mousemove %1 %2").arg(point.x()).arg(point.y());
    }
    input(commands + " mouseup 1");
}

void Program::dismissStagingNotice()
{
    // White at x 80 but not at x 20 tells the notice from a screen that is white all over.
    const auto showsNotice = [] { return colourAt(80, 568) == Qt::white && colourAt(20, 568) != Qt::white; };
    ASSERT_TRUE(waitFor(showsNotice));
    input("search --onlyvisible --name Show.Guide windowfocus --sync");
    input("key Return");

    const QColor skipButtonBlue("#1F6FC9");
    ASSERT_TRUE(waitFor([&] { return colourAt(80, 1085) == skipButtonBlue; }));
}
