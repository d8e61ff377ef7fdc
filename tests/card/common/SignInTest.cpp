/*
 * Takes the sign-in flow through its refusals, its synchronisation and its ways out, using keys
 * and taps against a demo server that can spoil or stall its replies. The fixture opens a card for
 * the flow to start from; raise starts the flow, submit fills in the form and sends it, and the
 * flow's callbacks write to steps. Results are read from steps, the screen, the server's record of
 * calls and the database. A stalled request stays open until release, which lets a test act in the
 * middle of a login or a synchronisation.
 */
#include "card/common/SignInFlow.h"

#include "card/common/LoginPop.h"
#include "card/common/WebviewSub.h"
#include "globals/AppState.h"
#include "support/TestGuide.h"

using testing::ElementsAre;
using Fault = DemoServer::Fault;

namespace {

struct SignIn : GuideTest
{
    SignIn()
    {
        start();
        // A card that shows nothing but its error panel, and so starts no web engine.
        open(std::make_unique<WebviewSub>("Opener", "", WebviewSub::Kind::Web, services()));
    }

    void raise(bool waitsForSync = true)
    {
        SignInFlow::start(*topCard(), {.waitsForSync = waitsForSync,
                                       .signedIn = [this] { steps.append("signed in"); },
                                       .closed = [this] { steps.append("closed"); }});
    }

    /// By keyboard alone, in place of whatever the fields hold.
    void submit(const QString& username = DemoAccount::Email, const QString& password = DemoAccount::Password)
    {
        // Selecting all and deleting first empties the field even when the new text is empty, as
        // in the attempt without a password.
        const auto fill = [this](const QString& text, Qt::Key next) {
            screen.key(Qt::Key_A, Qt::ControlModifier);
            screen.key(Qt::Key_Delete);
            screen.type(text);
            screen.key(next);
        };
        screen.tap("Username");
        fill(username, Qt::Key_Tab);
        // Return in the password field sends the form, so no button is needed.
        fill(password, Qt::Key_Return);
    }

    QStringList steps;
};

using SignInTour = SignIn;

} // namespace

TEST_F(SignIn, EachRefusalIsExplainedAndTheVisitorCanTryAgain)
{
    raise();
    submit(DemoAccount::Email, "");
    EXPECT_TRUE(screen.shows("Password is required."));
    // A missing password is refused on the device, before any request is made.
    EXPECT_TRUE(server.calls("UserLogin").isEmpty());

    submit("nobody@example.org");
    EXPECT_TRUE(screen.shows("Account does not exist."));
    submit(DemoAccount::Email, "wrong");
    EXPECT_TRUE(screen.shows("Incorrect Username and/or Password."));

    server.setFault(Fault::Garbage, "UserLogin");
    submit();
    EXPECT_TRUE(screen.shows("Connection Error."));

    server.setFault(Fault::None);
    // The login itself is now accepted but the user's details come back empty. That must count as
    // a failure and leave the visitor signed out, not half signed in.
    server.setResult("GetUserInfo", QVariantList());
    submit();
    waitForQuiet();
    EXPECT_TRUE(screen.shows("Connection Error."));
    EXPECT_FALSE(services().state.isSignedIn());

    // Takes the empty result away again, so the same form now succeeds without being reopened.
    server.setResult("GetUserInfo", std::nullopt);
    submit();
    ASSERT_TRUE(screen.waitFor([this] { return steps.contains("closed"); }));
    EXPECT_EQ(fakes.push.tags.value("userRegID"), DemoAccount::RegID);
    EXPECT_THAT(texts("SELECT RegID FROM RegisteredUsers"), ElementsAre(DemoAccount::RegID));
    EXPECT_FALSE(texts("SELECT ExhID FROM MyExhibitors").isEmpty());
}

TEST_F(SignIn, AWaitingCardShowsTheRunAndItsCancelLeavesTheVisitorSignedIn)
{
    // Keeps the synchronisation from finishing, so that its overlay stays up for the steps below.
    server.setFault(Fault::Stall, "SQLiteDeviceDataPush");
    raise();
    submit();
    ASSERT_TRUE(screen.shows("Downloading Updates..."));

    back();
    // The back key has not closed the flow during the run; only the Cancel button adds "closed".
    EXPECT_THAT(steps, ElementsAre("signed in"));
    screen.tap("Cancel");
    screen.settle();

    EXPECT_THAT(steps, ElementsAre("signed in", "closed"));
    EXPECT_TRUE(services().state.isSignedIn());
    EXPECT_THAT(texts("SELECT UserAction FROM ActivityLog"), ElementsAre("Sync Cancelled"));
}

TEST_F(SignIn, ACardThatDoesNotWaitLetsTheRunGoOnBehindIt)
{
    server.setFault(Fault::Stall, "SQLiteDeviceDataPush");
    raise(false);
    submit();
    ASSERT_TRUE(screen.waitFor([this] { return steps.contains("closed"); }));
    // The flow has closed while the run is still stalled, so nothing can have been stored yet. The
    // rows appear only after release.
    EXPECT_TRUE(texts("SELECT ExhID FROM MyExhibitors").isEmpty());

    server.release();
    waitForQuiet();
    EXPECT_FALSE(texts("SELECT ExhID FROM MyExhibitors").isEmpty());
}

TEST_F(SignIn, TheBackKeyAbandonsAnAttemptUnderWay)
{
    server.setFault(Fault::Stall, "UserLogin");
    raise();
    submit();
    ASSERT_TRUE(screen.shows("Attempting Login..."));

    emit fakes.stage.backKeyPressed();
    // Lets the login reply come in after the visitor has given up. It must be dropped: no "signed
    // in" step, and no request for the user's details.
    server.release();
    waitForQuiet();

    EXPECT_THAT(steps, ElementsAre("closed"));
    EXPECT_FALSE(services().state.isSignedIn());
    EXPECT_TRUE(server.calls("GetUserInfo").isEmpty());
}

TEST_F(SignIn, TheTabKeyReachesEveryFieldAndButtonInOrder)
{
    raise();
    screen.tap("Username");
    QStringList reached;
    // Four steps visit the other stops and the fifth comes round to Username, which shows that the
    // focus goes in a circle.
    for (int step = 0; step < 5; ++step) {
        screen.key(Qt::Key_Tab);
        const QQuickItem* focused = screen.window().activeFocusItem();
        // An empty field has no text of its own and is named by its placeholder; a button is named
        // by its text.
        reached.append(
            focused->property(focused->property("text").toString().isEmpty() ? "placeholderText" : "text")
                .toString());
    }
    EXPECT_THAT(reached,
                ElementsAre("Password", "Log In", "Need help? Click here.", "Skip for now", "Username"));

    // From Username, three steps back pass "Skip for now" and the help link and end on "Log In".
    // Space presses it, and the empty form is refused. Two steps forward then reach "Skip for
    // now", which closes the flow.
    screen.key(Qt::Key_Backtab);
    screen.key(Qt::Key_Backtab);
    screen.key(Qt::Key_Backtab);
    screen.key(Qt::Key_Space);
    EXPECT_TRUE(screen.shows("Password is required."));
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Space);
    waitForQuiet();
    EXPECT_THAT(steps, ElementsAre("closed"));
}

TEST_F(SignIn, HelpOpensInTheBrowserOnlyAfterAsking)
{
    raise();
    for (const QString button : {"Cancel", "OK"}) {
        screen.tap("Need help? Click here.");
        fakes.dialogs.press(button);
    }
    // Two questions but one address: Cancel must open nothing.
    EXPECT_THAT(fakes.device.openedUrls, ElementsAre(QUrl(server.url() + "/applogin")));
}

TEST_F(SignInTour, LogInReachedByKeyboard)
{
    raise();
    screen.tap("Username");
    screen.type(DemoAccount::Email);
    screen.key(Qt::Key_Tab);
    screen.type(DemoAccount::Password);
    // Moves the focus from the password to "Log In", so the shot shows the button with the focus
    // on it.
    screen.key(Qt::Key_Tab);
    saveShot("sign-in-log-in-by-keyboard");
}

TEST_F(SignInTour, ErrorAndOverlay)
{
    raise();
    submit(DemoAccount::Email, "wrong");
    ASSERT_TRUE(screen.shows("Incorrect Username and/or Password."));
    saveShot("sign-in-error");

    server.setFault(Fault::Stall, "SQLiteDeviceDataPush");
    submit();
    ASSERT_TRUE(screen.shows("Downloading Updates..."));
    screen.advance(400);
    screen.saveShot("sign-in-synchronising");
}
