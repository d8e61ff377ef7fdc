/*
 * Builds the desktop's services around one window and fixes that window's size. Members are
 * initialised in the order the header declares them, and the code relies on it: the screen size
 * gives the device its density, which the dialogs and the video player then take from the device.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <QQuickWindow>
#include <QScreen>

namespace {

constexpr QSize Phone(640, 1136);
constexpr double PhoneDpi = 326;

// With 1920x1040 free, 92% is 1766x957; bounded to 640x957, the phone's shape shrinks to 539x957.
// It never grows beyond 640x1136.
QSize phoneThatFits(const QScreen& desktop)
{
    // Leaves room for the window's title bar.
    return Phone.scaled(Phone.boundedTo(desktop.availableSize() * 0.92), Qt::KeepAspectRatio);
}

} // namespace

// Without a given density, a narrower window gets a lower one and stays as wide in inches: 539
// pixels give about 275 dpi.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options, QQuickWindow& window, QQmlEngine& engine,
                                 bool simulatesMultitouch)
    : m_screen(options.screen.value_or(phoneThatFits(*window.screen())))
    , m_ownFolder(QDir(options.storage).filePath("desktop"))
    , m_device(m_screen, options.dpi ? *options.dpi : PhoneDpi * m_screen.width() / Phone.width())
    , m_files(options.package, options.storage)
    , m_stage(window)
    , m_fingers(window, simulatesMultitouch)
    , m_dialogs(window, engine, m_device.screenDPI())
    , m_push(m_ownFolder, options.notification)
    , m_analytics(m_ownFolder.filePath("analytics.jsonl"))
    , m_video(window, engine, m_device.screenDPI())
{
    m_ownFolder.mkpath(m_ownFolder.absolutePath());
    window.resize(m_screen);
    window.setMinimumSize(m_screen);
    window.setMaximumSize(m_screen);
}
