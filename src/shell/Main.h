#pragma once

#include "globals/AppState.h"
#include "models/Row.h"
#include "pictures/MyAssetManager.h"
#include "pictures/PictureStore.h"

#include <QJsonValue>
#include <QPointer>

#include <memory>
#include <optional>

class BaseMainCard;
class DBModel;
class GlobalAssetManager;
class HomeScreen;
class QQmlEngine;
class QQuickItem;
class RemotingQueue;
class ZELMobileTheme;
struct Platform;
struct Services;

/// The root screen: runs the start-up step by step, and owns everything that lives as long as the guide.
class Main : public QObject
{
    Q_OBJECT

public:
    Main(Platform& platform, QQmlEngine& engine, QQuickItem& stage, const QString& stagingServer);
    ~Main() override;

    /// Keeps the notification that opened the application, to be shown during the start-up.
    void getNotificationParse(const QJsonValue& payload) { m_payloadParse = payload; }
    void notificationPopInit(const QJsonValue& payload);
    /// The application is in the foreground again.
    void appReentry();

    MyAssetManager& sAssets() { return m_assets; }
    /// Null until the signed-in visitor has been read.
    Services* services() const;
    /// Null until the deck has been built.
    HomeScreen* home() const { return m_home.get(); }

signals:
    /// There is something to show in place of the splash picture: the deck, or a pop-up that asks the visitor
    /// first. Until then the splash covers the screen, so that no empty one shows between the two.
    void startScreenShown();

private:
    struct Running;

    void chooseServer(const QString& stagingServer);
    void texturesLoaded(const QStringList& missingFiles);
    void databaseReady();
    void deviceRowRead(const Row& device);
    void visitorRowRead(const Row& visitor);
    void showSignIn();
    void enterGuide();
    void synchronise();
    void backKeyHandler();
    void giveUp(const QString& reason);

    Platform& m_platform;
    QQmlEngine& m_engine;
    QQuickItem& m_stage;
    AppState m_state;
    MyAssetManager m_assets;
    PictureStore m_pictureStore;
    std::unique_ptr<ZELMobileTheme> m_theme;
    std::unique_ptr<DBModel> m_model;
    std::unique_ptr<RemotingQueue> m_remote;
    std::unique_ptr<GlobalAssetManager> m_pictureLoader;
    std::unique_ptr<Running> m_running;
    std::unique_ptr<HomeScreen> m_home;

    /// Why the database cannot be used, if it failed before the textures were loaded.
    QString m_databaseProblem;
    std::optional<QJsonValue> m_payloadParse;
    QPointer<BaseMainCard> m_loginPop;
    QPointer<BaseMainCard> m_notificationPop;
    /// The start-up sign-in is behind the visitor, one way or the other.
    bool m_hasEntered = false;
    QMetaObject::Connection m_syncEnd;
};
