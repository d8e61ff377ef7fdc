/*
 * Runs the whole guide in the benchmark's own process, on fake platform services and temporary
 * folders, and steers it from outside. The constructor lays out the show, opens the window and
 * only then starts the app on it. Navigation goes through the deck, the card stack or the back
 * key, and then idles until the movement is over. Timing rests on the window's frameSwapped
 * signal, which tells when a frame has been presented.
 */
#include "bench/LargeGuide.h"

#include "bench/Figure.h"
#include "card/base/BaseMainCard.h"
#include "shell/HomeScreen.h"
#include "shell/Main.h"
#include "shell/ZELMobileApp_TOLV16.h"
#include "support/Items.h"
#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <SQLiteCpp/Database.h>

#include <ranges>

namespace {

constexpr int SlideAndFadeMs = 700;

// Takes the files of one folder without its subfolders. A file that the target already has stays
// as it is, since QFile::copy does not overwrite.
void copyFiles(const QDir& from, const QDir& to)
{
    for (const QFileInfo& file : from.entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), to.filePath(file.fileName()));
}

} // namespace

void installLargeShow(const QDir& package, const QDir& storage)
{
    const QString database = AppConfig::stagingDatabase;
    for (const QString& name : {database, QString("halls")})
        QFile::link(largeShowDir().filePath(name), package.filePath(name));
    for (const QString name : {"assets", "images"})
        QFile::link(packageDir().filePath(name), package.filePath(name));

    // The package only links to the large show, but the storage needs a file of its own: the
    // insert below writes to it and must not change the show that other runs use.
    require(QFile::copy(package.filePath(database), storage.filePath(database)),
            "The large show is not built");
    copyFiles(package.filePath("halls"), storage);
    copyFiles(package.filePath("images"), storage);
    copyFiles(buildDir().filePath("demo-site/zel_shared/" + AppConfig::ShowID + "/banners"), storage);
    // The connection is a temporary, so it is closed again before the guide opens the file.
    SQLite::Database(storage.filePath(database).toStdString(), SQLite::OPEN_READWRITE)
        .exec("INSERT INTO RegisteredUsers (RegID) VALUES (4711)");
}

LargeGuide::LargeGuide()
{
    // Set before the install, which asks the fakes for this folder.
    m_fakes.files.packageFolder = QDir(m_package.path());
    m_fakes.reachability.reachable = false;
    installLargeShow(m_fakes.files.package(), m_fakes.files.storage());

    m_engine.addImportPath("qrc:/qt/qml");
    m_window.resize(m_fakes.stage.size());
    m_window.show();
    m_window.requestActivate();
    require(QTest::qWaitForWindowActive(&m_window), "The window never opened");

    // Nothing listens on port 1, so pictures fail at once.
    m_app = std::make_unique<ZELMobileApp_TOLV16>(m_fakes.platform, m_window, m_engine, "http://127.0.0.1:1");
    runUntil([this] { return m_app->root()->home(); });
    idle(SlideAndFadeMs);
}

LargeGuide::~LargeGuide() = default;

Services& LargeGuide::services() const
{
    return *m_app->root()->services();
}

BaseMainCard* LargeGuide::topCard() const
{
    // A card on the stack covers the deck, so it wins; the deck's card counts only while the stack
    // is empty.
    BaseMainCard* card = services().stack.top();
    return card ? card : m_app->root()->home()->deck()->currentCard();
}

QString LargeGuide::databasePath() const
{
    return m_fakes.files.storage().filePath(AppConfig::stagingDatabase);
}

void LargeGuide::goTo(const QString& pageID)
{
    m_app->root()->home()->deck()->changeCard(pageID);
    // Expects an empty stack. With a card of another page open there, topCard would keep returning
    // that one until the deadline passed.
    runUntil([&] { return topCard() && topCard()->myPageID == pageID; });
    idle(SlideAndFadeMs);
}

void LargeGuide::open(std::unique_ptr<BaseMainCard> card)
{
    services().stack.open(std::move(card), nullptr);
    idle(SlideAndFadeMs);
}

void LargeGuide::back()
{
    emit m_fakes.stage.backKeyPressed();
    idle(SlideAndFadeMs);
}

QQuickItem* LargeGuide::item(const QString& name)
{
    const QList<QQuickItem*> items = drawnItems(m_window.contentItem());
    // Searched from the end, where the items drawn last and so on top are. Those with no visible
    // part are passed over.
    for (QQuickItem* item : std::views::reverse(items)) {
        if (isCalled(item, name) && !visibleRect(item).isEmpty())
            return item;
    }
    throw std::runtime_error("Not on the screen: " + name.toStdString());
}

// The condition is tested before any event is handled, so one that already holds returns at once.
void LargeGuide::runUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // The thread sleeps between events, as the program's does; this one keeps the deadline in view.
    QTimer heartbeat;
    heartbeat.start(100);
    while (!condition()) {
        require(!deadline.hasExpired(), "The guide never got there");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void LargeGuide::idle(int milliseconds)
{
    QTest::qWait(milliseconds);
}

double LargeGuide::drawFrame()
{
    bool isPresented = false;
    // Ends the connection on return; otherwise a later frame would write to a flag that is gone.
    const QObject owner;
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, &owner, [&isPresented] { isPresented = true; });

    QElapsedTimer timer;
    timer.start();
    m_window.update();
    // Qt would wait a few milliseconds before it delivers this itself.
    QEvent request(QEvent::UpdateRequest);
    // Sent, not posted: with the basic render loop the frame is drawn within this call, so the
    // flag can be checked right after it.
    QCoreApplication::sendEvent(&m_window, &request);
    require(isPresented, "No frame was drawn");
    return millisecondsOn(timer);
}

double LargeGuide::timeUntilShown(const std::function<void()>& act, const std::function<bool()>& isReady)
{
    QElapsedTimer timer;
    std::optional<double> shownAfter;
    const QObject owner;
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, &owner, [&] {
        // Only the first frame after the condition holds counts. Earlier frames still show the old
        // state.
        if (!shownAfter && isReady())
            shownAfter = millisecondsOn(timer);
    });

    timer.start();
    act();
    runUntil(isReady);
    // The condition can come true without a frame after it. The one drawn here then fills in the
    // time through the same handler.
    if (!shownAfter)
        drawFrame();
    return shownAfter.value();
}
