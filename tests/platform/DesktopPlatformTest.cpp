#include "platform/desktop/DesktopPlatform.h"

#include "support/Screen.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using testing::ElementsAre;

namespace {

// With mouseEnabled off, the area ignores plain mouse events, so whatever it counts came as
// touches. The spread is the vertical gap between two points and keeps its last value when fewer
// than two are updated.
const QByteArray TouchPad = R"(
    import QtQuick
    MultiPointTouchArea {
        property int fingers
        property int taps
        property real spread
        anchors.fill: parent
        mouseEnabled: false
        onPressed: points => fingers = points.length
        onReleased: ++taps
        onUpdated: points => { if (points.length === 2) spread = Math.abs(points[0].y - points[1].y) }
    })";

struct Desktop : testing::Test
{
    QByteArray stored(const QString& name) const
    {
        // A file that cannot be opened reads as empty, so a missing file and an empty one look the
        // same to a test.
        QFile file(storage.filePath("desktop/" + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir storage;
    Screen screen;
    // Built from the storage and the screen, so it must stay declared after both; it is then also
    // destroyed before them.
    DesktopPlatform desktop{{.screen = screen.window().size(),
                             .dpi = int(TestDevice::current().dpi),
                             .storage = storage.path(),
                             .notification = QJsonObject{{"html", "At launch"}}},
                            screen.window(),
                            screen.engine(),
                            true};
    Platform& platform = desktop.platform();
    QWindow* window = &screen.window();
};

using DesktopTour = Desktop;

/// Keeps what the push service warns of while it lives, and passes every message on.
struct PushWarnings
{
    PushWarnings()
    {
        // The list is static and outlives each instance, so warnings of an earlier test must go
        // first.
        kept.clear();
        passOn = qInstallMessageHandler(&keep);
    }
    ~PushWarnings() { qInstallMessageHandler(passOn); }

    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (QLatin1StringView(context.category) == u"guide.push")
            kept.append(message);
        passOn(type, context, message);
    }

    // Static because Qt takes a plain function pointer as handler, which cannot carry an instance.
    static inline QStringList kept;
    static inline QtMessageHandler passOn = nullptr;
};

} // namespace

TEST_F(Desktop, TheMouseIsAFingerAndCtrlAddsASecond)
{
    const QQuickItem* pad = screen.load(TouchPad);

    QTest::mouseClick(window, Qt::LeftButton, {}, {300, 500});
    EXPECT_EQ(pad->property("fingers"), 1);
    EXPECT_EQ(pad->property("taps"), 1);

    QTest::mousePress(window, Qt::LeftButton, Qt::ControlModifier, {300, 500});
    QTest::mouseMove(window, {300, 600});
    EXPECT_EQ(pad->property("fingers"), 2);
    // The gap between the fingers is not the distance the mouse moved: 100 down leaves them 360
    // apart.
    EXPECT_EQ(pad->property("spread"), 360);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::ControlModifier, {300, 600});
}

TEST_F(Desktop, TheWheelPinchesWithoutTapping)
{
    const QQuickItem* pad = screen.load(TouchPad);

    screen.wheel({300, 500}, 1);

    EXPECT_EQ(pad->property("spread"), 200);
    // Taps are counted on release, so the pinch must end without the area seeing one.
    EXPECT_EQ(pad->property("taps"), 0);
}

TEST_F(Desktop, KeysAndMinimisingPlayTheDevice)
{
    const QSignalSpy back(&platform.stage, &Stage::backKeyPressed);
    const QSignalSpy deactivated(&platform.stage, &Stage::deactivated);
    const QSignalSpy activated(&platform.stage, &Stage::activated);

    screen.key(Qt::Key_Escape);
    screen.key(Qt::Key_F2);
    // Only the change to minimised and the change back may count. The first WindowNoState must not
    // add an activation.
    for (const auto state : {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowNoState})
        window->setWindowState(state);

    EXPECT_EQ(back.size(), 1);
    EXPECT_EQ(platform.stage.deviceOrientation(), Stage::Orientation::RotatedRight);
    EXPECT_EQ(deactivated.size(), 1);
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(Desktop, DialogsQueueAndKeepTouchesAndKeysToThemselves)
{
    const QQuickItem* pad = screen.load(TouchPad);
    const QSignalSpy back(&platform.stage, &Stage::backKeyPressed);
    QStringList accepted;
    // The title is captured by copy because the loop variable is gone when a button is tapped.
    for (const QString title : {"First", "Second", "Third"})
        platform.dialogs.ask({title, "", {"Cancel", "OK"}}, window, [&, title] { accepted.append(title); });

    // This touch hits neither a button nor the pad below. Escape then dismisses the first dialog,
    // OK accepts the second and Cancel ends the third, so only "Second" is recorded.
    screen.tapAt({10, 10});
    EXPECT_FALSE(screen.find("Second"));
    screen.key(Qt::Key_Escape);
    screen.tap("OK");
    screen.tap("Cancel");

    EXPECT_THAT(accepted, ElementsAre("Second"));
    EXPECT_EQ(pad->property("taps"), 0);
    EXPECT_TRUE(back.isEmpty());
    EXPECT_TRUE(screen.lacks("OK"));
}

TEST_F(Desktop, PushSetsAsideWhatIsNoNotificationAndReadsItNoMore)
{
    const QSignalSpy whileRunning(&platform.push, &Push::foregroundNotification);
    // The test creates no folders itself, so the inbox must exist once start returns, or opening
    // the files below fails.
    platform.push.start({}, {});
    const QDir inbox(storage.filePath("desktop/inbox"));
    const QDir rejected(storage.filePath("desktop/rejected"));
    const std::pair<QString, QByteArray> files[] = {
        {"list.json", "[1, 2]"},
        {"plain.json", R"({"html": "<p>No title</p>"})"},
        {"words.json", "Doors open at nine"},
    };
    // Each file is closed, and so written out, at the end of its round.
    for (const auto& [name, content] : files) {
        QFile file(inbox.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    // The array and the plain words are set aside. The object with nothing but html counts as a
    // notification, yet it leaves the inbox as well.
    ASSERT_TRUE(waitFor([&] { return rejected.entryList(QDir::Files).size() == 2; }));
    EXPECT_THAT(inbox.entryList(QDir::Files), testing::IsEmpty());
    EXPECT_THAT(rejected.entryList(QDir::Files), ElementsAre("list.json", "words.json"));
    EXPECT_EQ(stored("rejected/words.json"), "Doors open at nine");
    // A notification need have no title and no message.
    ASSERT_EQ(whileRunning.size(), 1);
    EXPECT_EQ(whileRunning[0][0].toJsonValue()["html"].toString(), "<p>No title</p>");

    QFile file(inbox.filePath("news.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(R"({"extras": {"alert": "Doors open"}})") > 0);
    // The object lives on during the wait below, so without this the text could stay in its
    // buffer.
    file.close();
    ASSERT_TRUE(waitFor([&] { return whileRunning.size() == 2; }));
    EXPECT_EQ(whileRunning[1][0].toJsonValue()["extras"]["alert"].toString(), "Doors open");
}

TEST_F(Desktop, PushKeepsEveryFileItSetsAsideAndSaysWhereEachWent)
{
    const PushWarnings warnings;
    platform.push.start({}, {});
    const QDir inbox(storage.filePath("desktop/inbox"));
    const QDir rejected(storage.filePath("desktop/rejected"));
    for (const QByteArray content : {"[1]", "[2]", "[3]"}) {
        // Each round reuses the name bad.json, so it waits until the last file has left the inbox;
        // otherwise the next would overwrite it. The count goes from 0 to 1, 2 and 3.
        const int setAside = rejected.entryList(QDir::Files).size();
        QFile file(inbox.filePath("bad.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        ASSERT_TRUE(waitFor([&] { return rejected.entryList(QDir::Files).size() == setAside + 1; }));
    }

    // The first file keeps its name and later ones get a number from 2 up. The listing is sorted
    // by name, and a hyphen comes before a dot, so the first file is listed last.
    EXPECT_THAT(rejected.entryList(QDir::Files), ElementsAre("bad-2.json", "bad-3.json", "bad.json"));
    EXPECT_EQ(stored("rejected/bad.json"), "[1]");
    EXPECT_EQ(stored("rejected/bad-3.json"), "[3]");
    const QStringList& said = PushWarnings::kept;
    ASSERT_EQ(said.size(), 3);
    EXPECT_TRUE(said[0].endsWith("was moved to " + rejected.filePath("bad.json"))) << said[0];
    EXPECT_TRUE(said[2].endsWith("was moved to " + rejected.filePath("bad-3.json"))) << said[2];
}

TEST_F(Desktop, PushDeliversAtLaunchAndFromTheInboxAndKeepsItsTags)
{
    // Both spies precede start, which delivers the launch notification before it returns: the
    // count is checked without a wait.
    const QSignalSpy atLaunch(&platform.push, &Push::resumedFromNotification);
    const QSignalSpy whileRunning(&platform.push, &Push::foregroundNotification);
    platform.push.start({}, {});
    ASSERT_EQ(atLaunch.size(), 1);

    QFile file(storage.filePath("desktop/inbox/news.json"));
    // Unbuffered, so that the first half of the JSON is really in the file while the screen
    // settles. The service must neither reject nor lose a file that is still being written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    file.write(R"({"extras": {"title": "News"}, "html":)");
    screen.settle();
    file.write(R"("Later"})");
    ASSERT_TRUE(waitFor([&] { return whileRunning.size() == 1; }));
    EXPECT_EQ(whileRunning[0][0].toJsonValue()["html"].toString(), "Later");

    platform.push.setTags({{"a", "1"}, {"b", "1"}});
    // Tags are merged: "b" is replaced, while "a" stays although this call does not mention it.
    platform.push.setTags({{"b", "2"}});
    EXPECT_EQ(QJsonDocument::fromJson(stored("tags.json")).object(), (QJsonObject{{"a", "1"}, {"b", "2"}}));
}

TEST_F(Desktop, AnalyticsAppendsALineForEachHit)
{
    platform.analytics.createTracker("UA-1");
    platform.analytics.trackScreenView("Start");
    platform.analytics.trackEvent({"show", "Search", "two\nlines", "now"});

    // Trimming removes the final line break, which would otherwise add an empty entry. Creating
    // the tracker writes no line, and the break inside the label must be escaped or it would split
    // its hit in two.
    const QByteArrayList lines = stored("analytics.jsonl").trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1])["label"].toString(), "two\nlines");
}

TEST_F(DesktopTour, Dialog)
{
    platform.dialogs.ask({"External Link", "This will open a link in your device browser", {"Cancel", "OK"}},
                         window, [] {});
    EXPECT_TRUE(screen.shows("External Link"));
    screen.saveShot("desktop-dialog");
}
