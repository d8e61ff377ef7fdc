/*
 * Runs the complete guide for a test and drives it as a visitor would. Storage is prepared by
 * arrange() before launch() builds the program on it; start() does both and waits until the deck
 * can be used. The accessors throw while the part they return does not exist yet, so they suit
 * only a started guide. Methods that set off requests mostly end in waitForQuiet(), which is what
 * lets a test check the outcome on the next line.
 */
#include "support/TestGuide.h"

#include "card/common/LoginPop.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"
#include "shell/HomeScreen.h"
#include "shell/Main.h"
#include "shell/ZELMobileApp_TOLV16.h"
#include "support/TestDatabase.h"
#include "sync/PlannerWrites.h"
#include "sync/StoredCalls.h"
#include "sync/SyncProcess.h"

#include <QFileInfo>

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

namespace {

// Throws instead of noting a failure, because callers go on to use what was checked, often as a
// reference. GoogleTest reports the exception as the failure of the test.
void require(bool isMet, const char* what)
{
    if (!isMet)
        throw std::runtime_error(what);
}

/// Points every address of the staging server in the show's data at \a server.
void redirectLinks(SQLite::Database& show, const QString& server)
{
    const Rows columns = runSql(show, "SELECT t.name AS tableName, c.name AS columnName "
                                      "FROM sqlite_schema t, pragma_table_info(t.name) c "
                                      "WHERE t.type = 'table' AND c.type = 'TEXT'");
    // One commit covers all the updates. If a statement throws, the destructor rolls back, so the
    // links are never left half redirected.
    SQLite::Transaction transaction(show);
    for (const Row& column : columns) {
        // Names of tables and columns cannot be bound in SQL, so they are put into the text. The
        // instr() condition leaves rows without the address unwritten.
        runSql(show, QString("UPDATE %1 SET %2 = replace(%2, '%3', '%4') WHERE instr(%2, '%3')")
                         .arg(column.text("tableName"), column.text("columnName"),
                              AppConfig::stagingServerURL, server));
    }
    transaction.commit();
}

} // namespace

TestGuide::TestGuide()
{
    // This has to be in the fakes before launch() hands the platform to the guide.
    const TestDevice device = TestDevice::current();
    fakes.stage.stageSize = device.size;
    fakes.device.dpi = device.dpi;
    fakes.device.tablet = device.isTablet;
}

TestGuide::~TestGuide() = default;

void TestGuide::launch()
{
    m_app =
        std::make_unique<ZELMobileApp_TOLV16>(fakes.platform, screen.window(), screen.engine(), server.url());
}

void TestGuide::start(Visitor visitor)
{
    const QString storeVisitor =
        "REPLACE INTO RegisteredUsers (RegID, fullname, email) VALUES (%1, '%2 %3', '%4')";
    // A guest brings no statements, yet the call is still needed, since arrange() also puts the
    // show into storage.
    arrange(visitor == Visitor::SignedIn ? storeVisitor.arg(DemoAccount::RegID, DemoAccount::FirstName,
                                                            DemoAccount::LastName, DemoAccount::Email)
                                         : QString());
    launch();
    if (!fakes.dialogs.open.isEmpty())
        fakes.dialogs.press("Dismiss");

    // Services and home are null at first and appear in this order, so each wait has to pass
    // before the code after it may use them.
    require(screen.waitFor([this] { return root().services(); }), "The guide never started");
    // The guide's own state decides here, not the argument, so the button is looked for only when
    // nobody counts as signed in.
    if (!services().state.isSignedIn())
        screen.tap("Skip for now");
    require(screen.waitFor([this] { return root().home(); }), "The deck was never built");
    waitForQuiet();
}

void TestGuide::quit()
{
    // The program was given the window and the engine of the screen, so it has to go first. The
    // new Screen is built in the same place, so the reference screen then names it.
    m_app.reset();
    m_screen.emplace();
}

void TestGuide::arrange(const QString& statements)
{
    const QDir package = fakes.files.package();
    const QDir storage = fakes.files.storage();
    const QString path = storage.filePath(AppConfig::stagingDatabase);
    // QFile::copy() never overwrites and returns false if the target exists. When a test calls
    // arrange() and then start(), the first call copies and redirects the show, and the second
    // finds it there and only runs its statements.
    const bool isNew = QFile::copy(package.filePath(AppConfig::stagingDatabase), path);

    // Without the flag to create it, a missing show throws here and is not replaced by an empty
    // database.
    SQLite::Database show(path.toStdString(), SQLite::OPEN_READWRITE);
    show.exec("PRAGMA synchronous = OFF");
    if (isNew) {
        redirectLinks(show, server.url());
        for (const QFileInfo& picture : QDir(package.filePath("images")).entryInfoList(QDir::Files))
            QFile::copy(picture.filePath(), storage.filePath(picture.fileName()));
    }
    show.exec(statements.toStdString());
}

Rows TestGuide::sql(const QString& statement)
{
    return runSql(services().model, statement);
}

QStringList TestGuide::texts(const QString& query)
{
    return firstColumn(sql(query));
}

QStringList TestGuide::callTexts(const QString& query)
{
    StoredCalls& calls = services().planner.calls();
    // A guide makes the file at the first call that it stores.
    if (!QFileInfo::exists(calls.filePath()))
        return {};
    return firstColumn(runSql(calls.connection(), query));
}

std::shared_ptr<void> TestGuide::holdDatabase()
{
    return hold(services().model.sqlConn);
}

Main& TestGuide::root() const
{
    require(m_app && m_app->root(), "The guide is not running");
    return *m_app->root();
}

Services& TestGuide::services() const
{
    require(root().services(), "The guide has not started yet");
    return *root().services();
}

BaseMainCard* TestGuide::topCard() const
{
    // A card on the stack lies over the deck and comes first. With an empty stack the deck's
    // current card counts, and before the deck is built the result is null.
    BaseMainCard* card = services().stack.top();
    return card || !root().home() ? card : root().home()->deck()->currentCard();
}

void TestGuide::goTo(const QString& pageID)
{
    root().home()->deck()->changeCard(pageID);
    // As topCard() prefers the stack, the wait cannot succeed while a card of another page lies
    // over the deck.
    require(screen.waitFor([&] { return topCard() && topCard()->myPageID == pageID; }),
            "The deck has no such page");
    waitForQuiet();
}

void TestGuide::open(std::unique_ptr<BaseMainCard> card)
{
    // The stack takes ownership, so a test reaches the card through topCard() afterwards.
    services().stack.open(std::move(card), nullptr);
    screen.settle();
    waitForQuiet();
}

void TestGuide::back()
{
    // Only the slide is waited for; requests that the key set off may still be under way on
    // return.
    emit fakes.stage.backKeyPressed();
    screen.settle();
}

void TestGuide::submitSignIn()
{
    // The pop-up has to be on screen already, since the fields are found by their texts.
    screen.tap("Username");
    screen.type(DemoAccount::Email);
    screen.tap("Password");
    screen.type(DemoAccount::Password);
    screen.tap("Log In");
    require(screen.waitFor([this] { return services().state.isSignedIn(); }), "The sign-in was not accepted");
}

void TestGuide::signIn()
{
    submitSignIn();
    require(screen.waitFor([this] { return !qobject_cast<LoginPop*>(topCard()); }),
            "The sign-in never ended");
}

void TestGuide::synchronise()
{
    // Lets a run that is already under way end, so that the next one is the test's own.
    waitForQuiet();
    Utility::resetLocalLastSync();
    Utility::getSyncProcess()->startSync(services().state.myRegID);
    waitForQuiet();
}

void TestGuide::waitForBanners()
{
    require(waitFor([this] { return root().home()->deck()->banners()->isComplete(); }),
            "The banners never loaded");
    screen.advance(0);
}

void TestGuide::waitForQuiet()
{
    // An answer often leads to the next request, so quiet has to last for a few rounds of the database.
    constexpr int rounds = 10;
    // The count outlives a single call of the condition. A busy round sets it to 0 and returns to
    // the event loop; after nine idle rounds and a busy one, ten new ones are needed.
    int quietRounds = 0;
    const bool isQuiet = waitFor([&] {
        do {
            // Its answer comes behind those of all earlier requests, and waiting for it lets other
            // events in as well.
            sql("SELECT 1");
            const bool isIdle = services().remote.isIdle() && !Utility::getSyncProcess()->isSyncing();
            quietRounds = isIdle ? quietRounds + 1 : 0;
        } while (quietRounds > 0 && quietRounds < rounds);
        return quietRounds >= rounds;
    });
    require(isQuiet, "The guide never came to rest");
    screen.settle();
}

void TestGuide::saveShot(const QString& name)
{
    waitForQuiet();
    screen.saveShot(name);
}
