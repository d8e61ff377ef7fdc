#pragma once

#include "card/base/BaseMainCard.h"
#include "server/DemoServer.h"
#include "support/FakePlatform.h"
#include "support/Screen.h"

#include <memory>
#include <optional>

class Main;
class ZELMobileApp_TOLV16;

/// The whole guide in a real window, on the demo show, with a demo server of its own and a fake device.
class TestGuide
{
    std::optional<Screen> m_screen{std::in_place};

public:
    enum class Visitor { Guest, SignedIn };

    TestGuide();
    ~TestGuide();

    /// Starts the program on whatever storage holds, and waits for nothing.
    void launch();
    /// Starts as on a later day of the show, and waits until the deck stands and the server has no more to
    /// say. A signed-in visitor has the demo account, and so its planner.
    void start(Visitor visitor = Visitor::Guest);
    /// Ends the program in an orderly way; it can be launched again.
    void quit();

    /// Changes the stored show before a start. Its links lead to this test's server.
    void arrange(const QString& statements);
    /// Runs SQL in the running guide, behind every request made so far.
    Rows sql(const QString& statement);
    /// The first column of each row that \a query finds.
    QStringList texts(const QString& query);
    /// The same among the stored calls.
    QStringList callTexts(const QString& query);
    /// Keeps the database from answering for as long as the result lives.
    [[nodiscard]] std::shared_ptr<void> holdDatabase();

    Main& root() const;
    Services& services() const;
    BaseMainCard* topCard() const;

    /// Moves the deck to a page and waits for its content.
    void goTo(const QString& pageID);
    /// Slides a card in that the test has made, and waits for its content.
    void open(std::unique_ptr<BaseMainCard> card);
    /// Presses the device's back key and lets the slide run out.
    void back();
    /// Fills in the sign-in pop-up with the demo account, and waits until the server has accepted it.
    void submitSignIn();
    /// The same, and waits until the pop-up has gone.
    void signIn();
    /// Runs a synchronisation now, to its end.
    void synchronise();
    /// Waits until the database and the server have answered everything, and nothing slides or fades.
    void waitForQuiet();
    /// Waits until the banner strip has loaded what it can.
    void waitForBanners();
    /// Waits for quiet, then saves a screenshot for the tour.
    void saveShot(const QString& name);

    FakePlatform fakes;
    DemoServer server;
    Screen& screen = *m_screen;

private:
    std::unique_ptr<ZELMobileApp_TOLV16> m_app;
};

struct GuideTest : testing::Test, TestGuide
{
};
