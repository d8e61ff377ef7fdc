#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/LoadingSprite.h"
#include "globals/Request.h"

#include <QScopedPointer>

struct RemotingEvent;

/// The pop-up in which a visitor signs in to the planner account. Closing it afterwards is its opener's.
class LoginPop : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(QString welcome READ welcome CONSTANT)
    Q_PROPERTY(QString invitation READ invitation CONSTANT)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY errorChanged)
    Q_PROPERTY(LoadingSprite* overlay READ overlay NOTIFY overlayChanged)

public:
    /// The title at start-up and from a button that offers nothing but the sign-in.
    static inline const QString SpacedTitle = "Log In / Sign Up";

    LoginPop(const QString& title, Services& services);

    QString welcome() const { return AppConfig::loginWelcome; }
    QString invitation() const { return AppConfig::loginInvitation; }

    LoadingSprite* overlay() const { return m_overlay.get(); }
    /// Shows \a overlay in place of the present one; null for none.
    void setOverlay(std::unique_ptr<LoadingSprite> overlay);

    Q_INVOKABLE void logIn(const QString& username, const QString& password);
    Q_INVOKABLE void askForHelp();

    void leave() override;
    bool answersBackKey() const override { return !m_isAccepted; }

signals:
    void loginSuccess(const QString& regID);
    void errorChanged();
    void overlayChanged();

private:
    void loginHandler(const RemotingEvent& answer);
    void userInfoHandler(const RemotingEvent& answer);
    void showError(const QString& error);

    QString m_error;
    /// Its Cancel can be what removes it.
    QScopedPointer<LoadingSprite, QScopedPointerDeleteLater> m_overlay;
    Interest m_attempt;
    bool m_isAccepted = false;
};
