/*
 * Plays videos from a local demo server in the desktop player and watches the outcome on the
 * screen. The stage shares the window with the player, which shows whether a key was kept by the
 * player or went on to the stage.
 */
#include "platform/desktop/DesktopVideoPlayer.h"

#include "platform/desktop/DesktopStage.h"
#include "server/DemoServer.h"
#include "support/Screen.h"

#include <QSignalSpy>

namespace {

const QString Features = "/zel_shared/tolv16/showfeatures/1001/";

struct DesktopVideo : testing::Test
{
    void play(const QString& path) { player.play(QUrl(server.url() + path)); }

    /// Waits until the middle of the window shows a picture other than \a previous.
    QImage nextFrame(const QImage& previous = {})
    {
        QImage frame;
        EXPECT_TRUE(screen.waitFor([&] {
            const QImage window = screen.grab();
            frame = window.copy(0, window.height() / 2, window.width(), 100);
            // Black at this spot counts as no picture yet. If the wait runs out, the expectation
            // fails but the last strip is still returned.
            return frame.pixelColor(5, 5) != Qt::black && frame != previous;
        })) << "The video stands still";
        return frame;
    }

    DemoServer server;
    Screen screen;
    DesktopStage stage{screen.window()};
    DesktopVideoPlayer player{screen.window(), screen.engine(), TestDevice::current().dpi};
};

using DesktopVideoTour = DesktopVideo;

} // namespace

TEST_F(DesktopVideoTour, TheDemoClipPlaysUntilItsButtonClosesIt)
{
    play(Features + "tour.mp4");

    // The inner call waits for a first picture and the outer one for a different one, which proves
    // that the video moves.
    nextFrame(nextFrame());
    screen.saveShot("desktop-video");
    screen.tap("Close");
    EXPECT_TRUE(screen.lacks("videoScreen"));
}

TEST_F(DesktopVideo, EscapeClosesThePlayerAndNothingElseEvenWhileTheServerStalls)
{
    const QSignalSpy back(&stage, &Stage::backKeyPressed);
    // Set before play, so that the request for the clip is the one that stalls.
    server.setFault(DemoServer::Fault::Stall);
    play(Features + "tour.mp4");
    ASSERT_TRUE(screen.waitFor([this] { return !server.requestedPaths().isEmpty(); }));
    EXPECT_TRUE(screen.shows("Loading..."));

    screen.key(Qt::Key_Escape);
    EXPECT_TRUE(screen.lacks("Close"));
    EXPECT_TRUE(back.isEmpty());
    // With the player gone, the same key now reaches the stage as its back key.
    screen.key(Qt::Key_Escape);
    EXPECT_EQ(back.size(), 1);
}

TEST_F(DesktopVideo, TellsOfAFileThatIsMissingOrIsNoVideo)
{
    // One address has no file and the other leads to a style sheet; both must end in the same
    // message.
    for (const QString& path : {Features + "missing.mp4", QString("/pages/site.css")}) {
        play(path);
        EXPECT_TRUE(screen.shows("This video cannot be played.")) << path;
    }
}
