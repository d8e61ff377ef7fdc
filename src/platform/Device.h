#pragma once

#include <QString>
#include <QUrl>

/// What the guide knows about the device it runs on, and what it can ask of it.
class Device
{
public:
    virtual ~Device() = default;

    virtual QString manufacturer() const = 0;
    /// The name and version of the operating system.
    virtual QString osDescription() const = 0;
    virtual double screenDPI() const = 0;
    virtual bool isTablet() const = 0;
    /// The pixels at the top of the screen that the system's status bar covers.
    virtual int statusBarHeight() const = 0;
    virtual bool supportsWorkers() const = 0;

    /// Hands a web, "tel:" or "mailto:" address to the application that the device has for it.
    virtual void openUrl(const QUrl& url) = 0;
    virtual void exitApplication() = 0;

    bool isIOS() const { return manufacturer().contains(u"iOS"); }
    bool isAndroid() const { return manufacturer().contains(u"Android"); }
};
