/*
 * Brings the application up in two steps: push, analytics and the resize connection in the
 * constructor, then the root screen at the first portrait size. A notification that arrives before
 * the root exists is kept and handed over when the root is made; a later one is offered in a
 * dialog. The activation signals are connected only once the root exists, which is why setActive
 * uses it without a check.
 */
#include "shell/ZELMobileApp_TOLV16.h"

#include "globals/AppConfig.h"
#include "pictures/SplashPicture.h"
#include "pictures/StartupTextures.h"
#include "platform/Platform.h"
#include "shell/Main.h"
#include "theme/ZELMobileTheme.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

Q_LOGGING_CATEGORY(lcApp, "guide.app", QtWarningMsg)

bool isPayload(const QJsonValue& payload)
{
    // A default-made QJsonValue is null, so m_payloadParse counts as no payload until a
    // notification has arrived.
    return !payload.isNull() && !payload.isUndefined();
}

} // namespace

ZELMobileApp_TOLV16::ZELMobileApp_TOLV16(Platform& platform, QQuickWindow& window, QQmlEngine& engine,
                                         QString stagingServer)
    : m_platform(platform)
    , m_window(window)
    , m_engine(engine)
    , m_stagingServer(std::move(stagingServer))
    , m_tapGuard(window)
    , m_focusGuard(window)
{
    window.setColor(ZELMobileTheme::PRIMARY_BACKGROUND_COLOR);
    // Cards are clipped. With everything else clipped too, each shader is built once instead of twice.
    window.contentItem()->setClip(true);
    startPush();
    if (platform.analytics.isSupported())
        platform.analytics.createTracker(AppConfig::GATrackingID);

    // The stage may have its size already, with no resize to follow, so the handler is also called
    // directly.
    connect(&platform.stage, &Stage::resized, this, &ZELMobileApp_TOLV16::resizeHandler);
    resizeHandler();
}

// Defined here, where Main is a complete type, as its unique_ptr requires. Members go in reverse
// order, so the root goes before the worker whose address its assets were given.
ZELMobileApp_TOLV16::~ZELMobileApp_TOLV16() = default;

void ZELMobileApp_TOLV16::startPush()
{
    Push& push = m_platform.push;
    if (!push.isSupported())
        return;
    if (!push.areNotificationsAvailable()) {
        qCDebug(lcApp, "Notifications are disabled!");
        return;
    }
    // Connected before the start, so that a notification delivered during it is not lost.
    connect(&push, &Push::foregroundNotification, this, &ZELMobileApp_TOLV16::notificationHandler);
    connect(&push, &Push::resumedFromNotification, this, &ZELMobileApp_TOLV16::notificationHandler);
    push.start(AppConfig::OneSignalId, AppConfig::GCMProjectNumber);
}

void ZELMobileApp_TOLV16::resizeHandler()
{
    // A 1024 x 768 stage waits for another resize, while a square one passes. Once the root
    // exists, later resizes change nothing here.
    const QSize size = m_platform.stage.size();
    if (m_root || size.isEmpty() || size.width() > size.height())
        return;

    const QString splash =
        splashPicture(m_platform.files.package(), m_platform.device.isIOS(), size.height());
    if (QFile::exists(splash)) {
        m_splash = std::make_unique<SplashPicture>(splash, *m_window.contentItem());
        m_splash->setObjectName("splash");
        // Above the cards, below a system dialog.
        m_splash->setZ(2);
    }

    m_root = std::make_unique<Main>(m_platform, m_engine, *m_window.contentItem(), m_stagingServer);
    connect(m_root.get(), &Main::startScreenShown, this, [this] { m_splash.reset(); });
    if (isPayload(m_payloadParse))
        m_root->getNotificationParse(m_payloadParse);

    m_worker.start(m_platform);
    m_root->sAssets().setWorker(&m_worker);

    connect(&m_platform.stage, &Stage::activated, this, [this] { setActive(true); });
    connect(&m_platform.stage, &Stage::deactivated, this, [this] { setActive(false); });
}

void ZELMobileApp_TOLV16::notificationHandler(const QJsonValue& payload)
{
    m_payloadParse = payload;
    if (!m_root || !isPayload(payload))
        return;

    const QJsonValue extras = payload[u"extras"];
    // The root is never replaced once made, so the answer can come long after the question.
    m_platform.dialogs.ask({extras[u"title"].toString(), extras[u"alert"].toString(), {"Dismiss", "View"}},
                           this, [this, payload] { m_root->notificationPopInit(payload); });
}

void ZELMobileApp_TOLV16::setActive(bool isActive)
{
    // What is not shown neither draws nor animates.
    m_window.contentItem()->setVisible(isActive);
    m_worker.setDeactivated(!isActive);
    m_root->sAssets().setDeactivated(!isActive);
    // Comes last, when the worker and the assets are active again.
    if (isActive)
        m_root->appReentry();
}
