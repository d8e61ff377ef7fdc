/*
 * Answers the guide's questions about device, folders and network from the given screen and
 * folders, and from what Qt knows of the computer.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkInterface>
#include <QSysInfo>

#include <algorithm>

DesktopDevice::DesktopDevice(QSize screen, double dpi)
    : m_screen(screen)
    , m_dpi(dpi)
{}

QString DesktopDevice::manufacturer() const
{
    // Gives for example "Desktop linux", which contains neither "iOS" nor "Android", so isIOS()
    // and isAndroid() are both false.
    return "Desktop " + QSysInfo::kernelType();
}

QString DesktopDevice::osDescription() const
{
    return QSysInfo::prettyProductName();
}

bool DesktopDevice::isTablet() const
{
    constexpr double widestPhoneInches = 3.5;
    // 1080 pixels at 400 dpi are 2.7 inches, a phone; 1536 at 264 are 5.8, a tablet.
    return m_screen.width() / m_dpi > widestPhoneInches;
}

void DesktopDevice::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void DesktopDevice::exitApplication()
{
    QCoreApplication::quit();
}

DesktopFiles::DesktopFiles(const QDir& package, const QDir& storage)
    : m_package(package)
    , m_storage(storage)
{}

bool DesktopReachability::isReachable(const QUrl& server) const
{
    if (server.host() == "localhost" || QHostAddress(server.host()).isLoopback())
        return true;
    // The server itself is not contacted: one running network with an address, other than the
    // loopback, is enough.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& network) {
        return network.flags().testFlag(QNetworkInterface::IsRunning)
               && !network.flags().testFlag(QNetworkInterface::IsLoopBack)
               && !network.addressEntries().isEmpty();
    });
}
