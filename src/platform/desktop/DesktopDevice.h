#pragma once

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Reachability.h"

#include <QSize>

/// The phone or tablet that the desktop window stands for.
class DesktopDevice : public Device
{
public:
    DesktopDevice(QSize screen, double dpi);

    QString manufacturer() const override;
    QString osDescription() const override;
    double screenDPI() const override { return m_dpi; }
    bool isTablet() const override;
    int statusBarHeight() const override { return 0; }
    bool supportsWorkers() const override { return true; }
    void openUrl(const QUrl& url) override;
    void exitApplication() override;

private:
    QSize m_screen;
    double m_dpi;
};

/// Two ordinary folders.
class DesktopFiles : public Files
{
public:
    DesktopFiles(const QDir& package, const QDir& storage);

    QDir package() const override { return m_package; }
    QDir storage() const override { return m_storage; }
    /// A desktop has no device backup to keep files out of.
    void excludeFromBackup(const QString&) override {}

private:
    QDir m_package;
    QDir m_storage;
};

/// A server is reachable if it runs on this computer, or if any network is up.
class DesktopReachability : public Reachability
{
public:
    bool isSupported() const override { return true; }
    bool isReachable(const QUrl& server) const override;
};
