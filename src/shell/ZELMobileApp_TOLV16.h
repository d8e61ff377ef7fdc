#pragma once

#include "pictures/WorkerLink.h"
#include "theme/FocusGuard.h"
#include "theme/TapGuard.h"

#include <QJsonValue>
#include <QObject>

#include <memory>

class Main;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
struct Platform;

/// The entry object: starts the device's services, puts the root screen on the stage once that has a
/// portrait size, and relays notifications and the application's activation to it.
class ZELMobileApp_TOLV16 : public QObject
{
public:
    /// \a stagingServer is the server that a staging package talks to.
    ZELMobileApp_TOLV16(Platform& platform, QQuickWindow& window, QQmlEngine& engine, QString stagingServer);
    ~ZELMobileApp_TOLV16() override;

    /// Null until the stage has had a portrait size.
    Main* root() const { return m_root.get(); }

private:
    void startPush();
    void resizeHandler();
    void notificationHandler(const QJsonValue& payload);
    void setActive(bool isActive);

    Platform& m_platform;
    QQuickWindow& m_window;
    QQmlEngine& m_engine;
    const QString m_stagingServer;
    TapGuard m_tapGuard;
    FocusGuard m_focusGuard;
    QJsonValue m_payloadParse;
    WorkerLink m_worker;
    std::unique_ptr<QQuickItem> m_splash;
    std::unique_ptr<Main> m_root;
};
