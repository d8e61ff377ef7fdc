/*
 * Starts the guide against fake dialogs, push messages and stage and a demo server, and checks
 * what a visitor meets until the deck can be used. Whatever is to shape a start, such as a stage
 * size, a server fault or a package with a file missing, is set before launch(), since the start
 * reads it on its way. A second start within one test follows a quit(), so that it shows what the
 * first has left behind.
 */
#include "shell/Main.h"

#include "card/base/CardStack.h"
#include "globals/AppState.h"
#include "pictures/MyAssetManager.h"
#include "shell/HomeScreen.h"
#include "support/TestGuide.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QJsonObject>
#include <QQuickWindow>

#include <atomic>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The guide shows the alert as the message of its dialog, where the tests look for it.
const QJsonObject Notification{{"extras", QJsonObject{{"title", "News"}, {"alert", "Doors open"}}}};

struct StartUp : GuideTest
{
    /// Gives the guide a package of its own, for the test to change.
    QDir ownPackage()
    {
        const QDir source = packageDir();
        const QDir copy(m_package.path());
        // The folders are real and the files are links, so a test may rename or remove an entry
        // without touching the shared package; writing through a link would change the original.
        // For assets/fonts/bold.ttf, the folder assets/fonts is made first, as a link cannot be
        // placed in a folder that does not exist.
        for (QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString name = source.relativeFilePath(files.next());
            copy.mkpath(QFileInfo(name).path());
            QFile::link(source.filePath(name), copy.filePath(name));
        }
        return fakes.files.packageFolder = copy;
    }

    /// Launches, and gives the message with which the guide gives up.
    std::string refusal()
    {
        launch();
        // The staging notice has to go first, or it would satisfy the wait below in place of the
        // refusal.
        fakes.dialogs.press("Dismiss");
        if (!screen.waitFor([this] { return !fakes.dialogs.open.isEmpty(); }))
            return {};
        // Copied before the press, after which the list need not hold the dialog any longer.
        const QString message = fakes.dialogs.open.first().message;
        fakes.dialogs.press("Close");
        // Checks that closing the message ended the guide, and clears the flag so that a second
        // refusal() in the same test cannot pass on the first one's exit.
        EXPECT_TRUE(std::exchange(fakes.device.hasExited, false));
        quit();
        return message.toStdString();
    }

private:
    // Deleted with the fixture; the links go, the files they lead to stay.
    QTemporaryDir m_package;
};

using StartUpTour = StartUp;

} // namespace

TEST_F(StartUpTour, ANewVisitorSignsInAndGetsHelpOnce)
{
    launch();
    EXPECT_TRUE(screen.find("splash"));
    // value(0) gives an empty dialog if none is open, so the comparison fails where first() would
    // crash.
    EXPECT_EQ(fakes.dialogs.open.value(0).title, "Staging");

    ASSERT_TRUE(screen.shows("Welcome to the 2016 TOLV Show!"));
    EXPECT_FALSE(screen.find("splash"));
    screen.saveShot("start-sign-in");
    signIn();
    ASSERT_TRUE(screen.shows("Get Started"));
    saveShot("start-help");
    screen.tap("Get Started");
    EXPECT_TRUE(screen.lacks("Get Started"));

    const QString deviceID = services().state.myDeviceID;
    // The regex has to match the whole ID: 8, three times 4, and 12 upper-case hex digits with
    // hyphens between them, 36 characters without braces.
    EXPECT_THAT(deviceID.toStdString(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    // Compares the whole map, so a tag too many fails as well as one missing.
    EXPECT_EQ(fakes.push.tags,
              (QMap<QString, QString>{{"userRegID", DemoAccount::RegID}, {"userDeviceID", deviceID}}));
    EXPECT_THAT(fakes.analytics.screenViews, ElementsAre("Started App"));
    EXPECT_FALSE(texts("SELECT ExhID FROM MyExhibitors").isEmpty());
    // The next start gets no answer from the server, so its banner has to come from what this one
    // has stored.
    waitForBanners();

    // The second start waits neither for the visitor nor for the server.
    quit();
    server.setFault(DemoServer::Fault::Stall);
    launch();
    EXPECT_TRUE(screen.shows("banner"));
    EXPECT_FALSE(services().stack.top());
    EXPECT_FALSE(screen.find("Get Started"));
    EXPECT_EQ(services().state.myDeviceID, deviceID);
}

TEST_F(StartUp, TheFirstHelpLiesOverTheSignInThatSlidesAway)
{
    launch();
    fakes.dialogs.press("Dismiss");
    screen.tap("Skip for now");
    // The slide stands still while the deck is being built.
    const QDeadlineTimer deadline(10'000);
    // A step of 0 moves no animation on but lets the building proceed; the deadline runs on real
    // time, as the guide's own stands still here.
    while (!root().home() && !deadline.hasExpired())
        screen.advance(0);
    ASSERT_TRUE(root().home());
    screen.advance(CardStack::SlideMs / 3);
    ASSERT_TRUE(services().stack.top()) << "The sign-in is still on its way out";

    // What is drawn last at the foot of the screen, which the sign-in still covers.
    const QPointF foot(screen.window().width() / 2, screen.window().height() * 0.9);
    // Searched from the back for the topmost item at that point. Items without ItemHasContents
    // paint nothing themselves and would hide the answer. In a window of 320 by 568 the point is
    // (160, 511.2).
    const QList<QQuickItem*> drawn = drawnItems(screen.window().contentItem());
    const auto top = std::find_if(drawn.rbegin(), drawn.rend(), [foot](const QQuickItem* item) {
        return item->flags().testFlag(QQuickItem::ItemHasContents) && visibleRect(item).contains(foot);
    });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(top, drawn.rend());
    EXPECT_TRUE(screen.find("helpOverlay")->isAncestorOf(*top)) << (*top)->metaObject()->className();

    screen.settle();
    EXPECT_FALSE(services().stack.top());
    screen.tap("Get Started");
    EXPECT_TRUE(screen.lacks("Get Started"));
}

TEST_F(StartUp, OnTheFirstStartEachMenuPictureCrossesTheNetworkOnce)
{
    // Held back, the pictures are still on their way when the deck asks for them after the first
    // synchronisation.
    const QString images = "/zel_shared/tolv16/images/";
    server.setFault(DemoServer::Fault::Stall, images);
    launch();
    fakes.dialogs.press("Dismiss");
    screen.tap("Skip for now");
    ASSERT_TRUE(screen.waitFor([this] { return root().home(); }));
    // Lets the deck make its own requests while the first ones still hang; released earlier, the
    // pictures could be there before the deck asks, and a double request would not show.
    waitForQuiet();
    server.release();
    server.setFault(DemoServer::Fault::None);

    const QStringList serverOnly{"featured-grill.jpg", "garden-chair.jpg", "innovations-planter.jpg",
                                 "shade-pergola.jpg"};
    const QDir storage = fakes.files.storage();
    // A picture counts as arrived when it is both in storage and loaded as a texture.
    ASSERT_TRUE(screen.waitFor([&] {
        return std::ranges::all_of(serverOnly, [&](const QString& name) {
            return storage.exists(name) && services().assets.hasTexture(textureName(name));
        });
    }));
    // A late second request would otherwise escape the count.
    waitForQuiet();
    // Repeats are kept: a picture asked for twice makes five names against the four expected, and
    // the test fails.
    EXPECT_THAT(server.requestedPaths().filter(images).replaceInStrings(images, ""),
                testing::UnorderedElementsAreArray(serverOnly));
}

TEST_F(StartUp, TheFirstCardsRowsComeInTheFrameAfterTheHomeScreensFirst)
{
    // Read while the UI thread waits for the scene to be taken over.
    std::atomic<int> homeFrames = 0;
    std::atomic<bool> wasShownAtFirst = false;
    // The direct connection runs the lambda on the emitting thread, inside the frame it asks
    // about. Queued, it would run later, when the rows may already be there.
    const QMetaObject::Connection watch = QObject::connect(
        &screen.window(), &QQuickWindow::afterSynchronizing, &screen.window(),
        [&] {
            // Frames before the home screen exists are not counted, because homeFrames is raised
            // only once home is set; the card is read at the first count alone.
            if (HomeScreen* home = root().home(); home && homeFrames++ == 0)
                wasShownAtFirst = home->deck()->currentCard()->isContentShown();
        },
        Qt::DirectConnection);

    start();
    // The lambda refers to locals of this test, so it must not outlive them.
    QObject::disconnect(watch);
    EXPECT_GT(homeFrames, 1);
    EXPECT_FALSE(wasShownAtFirst);
    EXPECT_TRUE(root().home()->deck()->currentCard()->isContentShown());
}

TEST_F(StartUp, WaitsForAPortraitStageAndScalesByDensity)
{
    arrange("UPDATE MobileConfig SET Measuretype = 'metric'");
    // A phone of a high density, on any test device.
    fakes.device.tablet = false;
    // The fraction is dropped before the division: 480.9 counts as 480, which gives a scale of
    // about 1.47.
    fakes.device.dpi = 480.9;
    // Wider than high, so the start has to hold back even the splash.
    fakes.stage.stageSize = {1136, 640};
    launch();
    EXPECT_FALSE(screen.find("splash"));

    fakes.stage.stageSize = {640, 1136};
    emit fakes.stage.resized();
    ASSERT_TRUE(screen.shows("Skip for now"));
    EXPECT_DOUBLE_EQ(services().state.scale, 480.0 / 326);
    // The metric setting has made this global 100. It outlives the test, so 12 is put in for those
    // that follow.
    EXPECT_EQ(std::exchange(AppConfig::UnitScaleFactor, 12), 100);
}

TEST_F(StartUp, AProductionPackageTalksToItsOwnServerWithoutANotice)
{
    fakes.reachability.reachable = false;
    // Nothing but the name of the database differs from the staging package, and it decides both
    // the server and the notice.
    ownPackage().rename(AppConfig::stagingDatabase, AppConfig::productionDatabase);
    launch();

    ASSERT_TRUE(screen.shows("Skip for now"));
    EXPECT_TRUE(fakes.dialogs.open.isEmpty());
    EXPECT_EQ(services().state.myAppServer, AppConfig::productionServerURL);
    EXPECT_EQ(services().state.docViewerURL, AppConfig::docViewerURL);
}

TEST_F(StartUp, WhatIsMissingOrBrokenIsNamedInsteadOfAnEndlessSplash)
{
    QFile database(fakes.files.storage().filePath(AppConfig::stagingDatabase));
    // Flushed because the file stays open while the guide reads it; unflushed, the text might
    // still sit in the buffer.
    ASSERT_TRUE(database.open(QIODevice::WriteOnly) && database.write("no database") > 0 && database.flush());
    EXPECT_THAT(refusal(), HasSubstr("could not be read"));

    QDir package = ownPackage();
    ASSERT_TRUE(package.remove("assets/fonts/bold.ttf")
                && package.remove("assets/images/floor/floorico.png"));
    // Both names have to appear in one message, so the check may not stop at the first missing
    // file.
    EXPECT_THAT(refusal(), testing::AllOf(HasSubstr("bold.ttf"), HasSubstr("floorico.png")));
}

TEST_F(StartUp, ANotificationAtLaunchComesBeforeTheSignInAndAgainAfterIt)
{
    // Without a size the start waits, which lets the notification arrive before the sign-in is up.
    fakes.stage.stageSize = {};
    launch();
    emit fakes.push.resumedFromNotification(Notification);
    fakes.stage.stageSize = screen.window().size();
    emit fakes.stage.resized();

    ASSERT_TRUE(screen.shows("Notification"));
    EXPECT_EQ(fakes.dialogs.open.size(), 1) << "Only the staging notice";
    back();
    signIn();
    ASSERT_TRUE(screen.shows("Notification"));
    screen.tap("closeButton");
    EXPECT_TRUE(screen.shows("Get Started"));
}

TEST_F(StartUp, ANotificationWhileRunningAsksFirstAndDisplacesTheSignIn)
{
    launch();
    fakes.dialogs.press("Dismiss");
    screen.reach("Skip for now");

    // The second View comes while a notification is already open, and has to ask again all the
    // same.
    for (const QString button : {"Dismiss", "View", "View"}) {
        emit fakes.push.foregroundNotification(Notification);
        EXPECT_EQ(fakes.dialogs.open.value(0).message, "Doors open");
        fakes.dialogs.press(button);
        EXPECT_EQ(screen.find("Notification") != nullptr, button == "View");
    }

    // One step back is enough after two Views, and brings the displaced sign-in up again.
    back();
    screen.tap("Skip for now");
    screen.tap("Get Started");
    EXPECT_FALSE(services().stack.top());
}

TEST_F(StartUpTour, ANotificationShowsItsHtml)
{
    start();
    root().notificationPopInit(QJsonObject{{"html", "<body style='background: wheat; font-family: Lato'>"
                                                    "<h2>Doors open</h2>The halls open at nine.</body>"}});
    // Polls a pixel of the page until the style's background has been painted there.
    EXPECT_TRUE(screen.waitFor([this] { return screen.grab().pixelColor(300, 600) == QColor("wheat"); }));
    saveShot("notification");
}
