/*
 * Follows a web view through its phases, for content that is either HTML or an address. load
 * begins, loadComplete and loadError report the result, and locationChanging tells whether the
 * view may follow a link.
 */
#include "card/common/WebContent.h"

#include "card/base/Services.h"
#include "card/common/WebAddresses.h"
#include "globals/AppState.h"
#include "pictures/Downloader.h"
#include "platform/Platform.h"

WebContent::WebContent(QString content, bool isWeb, const Services& services)
    : m_content(std::move(content))
    , m_isWeb(isWeb)
    , m_viewer(services.state.docViewerURL)
    , m_platform(services.platform)
{}

QUrl WebContent::address() const
{
    // HTML content has no address of its own and gives an empty one, which load does not check.
    return m_isWeb ? viewableAddress(m_content, m_viewer, m_platform.device.isIOS()) : QUrl();
}

void WebContent::load()
{
    // The address comes from show data, and must not open the device's own files.
    setPhase(!m_isWeb || isWebAddress(address()) ? Phase::Loading : Phase::Failed);
}

void WebContent::loadComplete()
{
    // A completion that comes after an error must not turn Failed into Shown.
    if (m_phase == Phase::Loading)
        setPhase(Phase::Shown);
}

void WebContent::loadError()
{
    setPhase(Phase::Failed);
}

bool WebContent::locationChanging(const QUrl& link)
{
    if (const auto deviceLink = deviceLinkOf(link)) {
        // The target is copied into the callback, since deviceLink ends with this block while the
        // dialog may still be open.
        m_platform.dialogs.ask(deviceLink->question, this,
                               [this, target = deviceLink->target] { m_platform.device.openUrl(target); });
        return false;
    }
    // False keeps the view where it is: a page cannot lead it to local files or to the resources
    // built into the app.
    return !link.isLocalFile() && link.scheme() != "qrc";
}

void WebContent::askForPage(const QString& message, bool canDecline)
{
    const QStringList buttons = canDecline ? QStringList{"Cancel", "OK"} : QStringList{"OK"};
    m_platform.dialogs.choose({"Web Page", message, buttons}, this,
                              std::bind_front(&WebContent::pageAnswered, this));
}

void WebContent::setPhase(Phase phase)
{
    // Removed is final, so a late answer from the view changes nothing. Setting the present phase
    // again emits no signal.
    if (m_phase != Phase::Removed && std::exchange(m_phase, phase) != phase)
        emit phaseChanged();
}
