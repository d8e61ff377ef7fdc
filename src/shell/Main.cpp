/*
 * Starts the guide and leads it from loading to the home screen. Textures and database load side
 * by side, and whichever ends last lets databaseReady proceed. The device row and then the visitor
 * row are read, after which Running is made with what depends on them. A signed-in visitor goes on
 * to enterGuide; others first get the sign-in card or a waiting notification. Later re-entries,
 * notifications and back keys are passed on to the sync, the card stack or the home screen, while
 * failures end in giveUp.
 */
#include "shell/Main.h"

#include "card/common/LoginPop.h"
#include "card/common/NotificationPop.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "pictures/GlobalAssetManager.h"
#include "pictures/StartupTextures.h"
#include "platform/Platform.h"
#include "platform/Views.h"
#include "remote/RemotingQueue.h"
#include "shell/GuideRoutes.h"
#include "shell/HomeScreen.h"
#include "sync/LogProcess.h"
#include "sync/PlannerWrites.h"
#include "sync/StoredCalls.h"
#include "sync/SyncProcess.h"
#include "theme/ZELMobileTheme.h"

#include <QLoggingCategory>
#include <QUuid>

#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcMain, "guide.main", QtWarningMsg)

} // namespace

/// What can only be made once the device and its visitor are known.
struct Main::Running
{
    // The device ID must be in m_state by now. services binds references to routes and stack
    // before these are constructed, so until then they may be kept but not used.
    explicit Running(Main& main)
        : calls(*main.m_model, *main.m_remote, main.m_platform, main.m_state)
        , sync(*main.m_model, *main.m_remote, main.m_state.myDeviceID, calls)
        , log(*main.m_model, *main.m_remote, main.m_state)
        , planner(*main.m_model, *main.m_remote, main.m_state, calls)
        , services{main.m_platform, main.m_state,   main.m_assets, main.m_pictureStore,
                   *main.m_model,   *main.m_remote, planner,       stack,
                   routes}
        , routes(services)
        , stack(main.m_engine, main.m_stage)
    {
        Utility::setSyncProcess(&sync);
        Utility::setLogProcess(&log);
        Utility::resetLocalLastSync();
    }

    ~Running()
    {
        // This runs before the members are destroyed, so that Utility no longer points to them
        // when they go.
        Utility::setSyncProcess(nullptr);
        Utility::setLogProcess(nullptr);
    }

    StoredCalls calls;
    SyncProcess sync;
    LogProcess log;
    PlannerWrites planner;
    Services services;
    GuideRoutes routes;
    /// Last, so that the open cards go before what they use.
    CardStack stack;
};

Main::Main(Platform& platform, QQmlEngine& engine, QQuickItem& stage, const QString& stagingServer)
    : m_platform(platform)
    , m_engine(engine)
    , m_stage(stage)
    , m_pictureStore(platform.files.storage())
{
    chooseServer(stagingServer);
    const QSize size = platform.stage.size();
    // The stage is taken as upright: 1136 by 640 gives a width of 640 and a height of 1136.
    m_state.stageWidth = std::min(size.width(), size.height());
    m_state.stageHeight = std::max(size.width(), size.height());
    connect(&platform.stage, &Stage::backKeyPressed, this, &Main::backKeyHandler);

    enqueueStartupTextures(m_assets, platform.files.package(), m_state.stageHeight);
    m_assets.loadQueue().then(this, std::bind_front(&Main::texturesLoaded, this));
    // The database opens beside the textures, and is used once they are loaded.
    m_model = std::make_unique<DBModel>(m_platform, m_state);
    // READY can come before the textures are loaded; databaseReady then returns, and
    // texturesLoaded calls it again.
    m_model->addEventListener(DBModel::READY, this, [this](const Rows&) { databaseReady(); });
    connect(m_model.get(), &DBModel::failed, this, [this](const QString& problem) {
        // What the package lacks is named first, so a problem of the database waits for the textures.
        if (m_theme)
            giveUp(problem);
        else
            m_databaseProblem = problem;
    });
    m_pictureStore.copyPackagedHalls(platform.files.package());
    for (const char* view : {"Shell/HomeScreenView", "Card/CardFrame"})
        preloadView(engine, view);
}

Main::~Main() = default;

Services* Main::services() const
{
    return m_running ? &m_running->services : nullptr;
}

void Main::chooseServer(const QString& stagingServer)
{
    const bool isProduction = AppConfig::isProduction(m_platform.files.package());
    m_state.myAppServer = isProduction ? AppConfig::productionServerURL : stagingServer;
    m_state.myAppDir = isProduction ? AppConfig::productionShareDir : AppConfig::stagingShareDir;
    const auto onServer = [&](const QString& address) {
        return isProduction ? address : AppConfig::onStagingServer(address, stagingServer);
    };
    m_state.loginHelpURL = onServer(AppConfig::loginHelpURL);
    m_state.docViewerURL = onServer(AppConfig::docViewerURL);
    if (!isProduction)
        m_platform.dialogs.tell("Staging", "You are running this app on the Staging Environment.");
}

void Main::texturesLoaded(const QStringList& missingFiles)
{
    const Device& device = m_platform.device;
    const int aDPI = device.isTablet() ? ZELMobileTheme::TabletDPI : ZELMobileTheme::PhoneDPI;
    // The division is in floating point: a screen DPI of 326.4 would give 326 / 163 = 2.0 for an
    // aDPI of 163.
    m_state.scale = std::floor(device.screenDPI()) / aDPI;

    QStringList missing = missingFiles + ZELMobileTheme::registerFonts(m_platform.files.package());
    auto theme = std::make_unique<ZELMobileTheme>(m_state, aDPI, device.statusBarHeight(), m_assets);
    if (missing.isEmpty())
        missing = theme->missingTextures();
    if (!missing.isEmpty()) {
        giveUp("The application package is incomplete. It lacks:\n" + missing.join('\n'));
        return;
    }
    // A set m_theme also marks the textures as done for databaseReady and for the handler of
    // database failures, so it stays null when the package is incomplete.
    m_theme = std::move(theme);
    m_theme->install(m_engine);

    if (m_platform.analytics.isSupported()) {
        m_platform.analytics.sendPendingHits();
        m_platform.analytics.trackScreenView("Started App");
    }
    if (!m_databaseProblem.isEmpty())
        giveUp(m_databaseProblem);
    else if (m_model->isReady())
        databaseReady();
}

void Main::databaseReady()
{
    if (!m_theme)
        return;
    // A second READY would otherwise make the remoting queue and the picture loader anew.
    m_model->removeEventListener(DBModel::READY, this);
    m_remote = std::make_unique<RemotingQueue>(m_platform, m_state);
    m_model->getSQLVersion();
    m_model->getDeviceID().then(this, [this](const Rows& rows) { deviceRowRead(rows.value(0)); });
    // Asked at once, since the database answers in order: the device row has been read by then.
    m_model->checkUserLogin().then(this, [this](const Rows& rows) { visitorRowRead(rows.value(0)); });

    m_pictureLoader =
        std::make_unique<GlobalAssetManager>(*m_model, *m_remote, m_assets, m_state, m_pictureStore);
    // Until they are copied, the packaged pictures would be asked of a server that may be out of reach.
    if (m_model->isFirstTimeOpen)
        m_pictureStore.copyPackagedImages(m_platform.files.package()).then(this, [this] {
            m_pictureLoader->start();
        });
    else
        m_pictureLoader->start();
}

void Main::deviceRowRead(const Row& device)
{
    if (device.text("Measuretype").contains("metric"))
        AppConfig::UnitScaleFactor = AppConfig::MetricUnitScaleFactor;

    m_state.myDeviceID = device.text("DeviceID");
    // An empty table gives an empty row, and so a new ID: a random UUID in capitals without
    // braces, 36 characters long. It is written at once, so that the next start can find it.
    if (m_state.myDeviceID.isEmpty()) {
        m_state.myDeviceID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        m_model->writeDeviceID(m_state.myDeviceID);
    }
}

void Main::visitorRowRead(const Row& visitor)
{
    m_state.myRegID = visitor.text("RegID");
    // Made after both IDs are in m_state, since SyncProcess is given the device ID in Running's
    // constructor.
    m_running = std::make_unique<Running>(*this);
    connect(&m_running->calls, &StoredCalls::failed, this, &Main::giveUp);

    if (m_state.isSignedIn()) {
        // A kill may have come between storing a change and writing it. The guide reads its first pages
        // behind those writes, so that they show what was tapped last.
        m_running->calls.rewrite(m_state.myRegID).then(this, [this] { enterGuide(); });
        return;
    }
    // A waiting notification goes first; closing it brings up the sign-in, since m_hasEntered is
    // still false.
    if (m_payloadParse)
        notificationPopInit(*m_payloadParse);
    else
        showSignIn();
    emit startScreenShown();
}

void Main::showSignIn()
{
    auto pop = std::make_unique<LoginPop>(LoginPop::SpacedTitle, m_running->services);
    m_loginPop = pop.get();
    // The ID is stored before the card closes, because leaving runs enterGuide, whose sync is
    // started with it.
    connect(pop.get(), &LoginPop::loginSuccess, this, [this](const QString& regID) {
        m_state.myRegID = regID;
        Utility::resetLocalLastSync();
        m_running->stack.close(m_loginPop);
    });
    m_running->stack.open(std::move(pop), nullptr, {.leaving = [this] {
                              enterGuide();
                              m_running->services.setPushTags();
                          }});
}

void Main::enterGuide()
{
    // From here on, closing a notification no longer leads to the sign-in.
    m_hasEntered = true;
    synchronise();

    // The menu rows are asked for ahead of the deck rows but taken up later, since setMenuRows
    // needs the home screen that the deck rows make possible.
    const Request<Rows> navigation = m_model->getNavConfig();
    m_model->getCardDeckConfig().then(this, [this, navigation](const Rows& deckRows) {
        m_home = std::make_unique<HomeScreen>(deckRows, m_running->services, m_engine, m_stage);
        navigation.then(this, std::bind_front(&HomeScreen::setMenuRows, m_home.get()));
        connect(&m_running->routes, &GuideRoutes::changeCardRequested, m_home->deck(),
                &CardNavigator::changeCard);

        // databaseReady has read this flag before, to decide on copying the packaged pictures, so
        // it may be lowered here.
        if (std::exchange(m_model->isFirstTimeOpen, false))
            m_home->createHelpScreen(true);
        if (m_payloadParse && m_state.isSignedIn())
            notificationPopInit(*m_payloadParse);
        emit startScreenShown();
    });
}

void Main::synchronise()
{
    const auto refillMenu = [this] {
        m_running->sync.setCancelFlag();
        m_model->getNavConfig().then(this, [this](const Rows& rows) {
            // A quick sync can end before the deck rows are read; there is no home screen then,
            // and enterGuide fills the menu itself.
            if (m_home)
                m_home->setMenuRows(rows);
        });
    };
    // Drops the handler of a sync that has not ended yet, so that the menu is not refilled twice
    // for one signal.
    disconnect(m_syncEnd);
    m_syncEnd = connect(&m_running->sync, &SyncProcess::syncProcessFinished, this, refillMenu,
                        Qt::SingleShotConnection);
    m_running->sync.startSync(m_state.myRegID);
}

void Main::appReentry()
{
    if (!m_home)
        return;
    synchronise();
    m_home->deck()->refreshBanners();
}

void Main::notificationPopInit(const QJsonValue& payload)
{
    if (!m_running) {
        getNotificationParse(payload);
        return;
    }

    CardStack& stack = m_running->stack;
    // m_theme is set whenever m_running is, because databaseReady stops without it.
    m_theme->closePopUp();
    stack.dispose(m_loginPop);
    stack.dispose(m_notificationPop);

    auto pop = std::make_unique<NotificationPop>("Notification", payload, m_running->services);
    m_notificationPop = pop.get();
    stack.put(std::move(pop), {.closed = [this] {
                  if (!m_hasEntered)
                      showSignIn();
              }});
}

void Main::backKeyHandler()
{
    // The first taker ends the chain: an open pop-up, then the card stack, then the home screen
    // with its help, menu and deck. Before Running exists the key does nothing.
    if (m_running && !m_theme->closePopUp() && !m_running->stack.handleBackKey() && m_home)
        m_home->handleBackKey();
}

// Reached from an incomplete package, a failed database and a failed stored call. The exit waits
// for the answer to the dialog.
void Main::giveUp(const QString& reason)
{
    qCCritical(lcMain).noquote() << reason;
    m_platform.dialogs.ask({"The Guide Cannot Start", reason, {"Close"}}, this,
                           [this] { m_platform.device.exitApplication(); });
}
