#pragma once

#include "globals/AppConfig.h"

#include <QObject>
#include <QPointer>

#include <functional>

class BaseMainCard;
class LoginPop;

struct SignInOptions
{
    QString title = AppConfig::loginCardTitle;
    /// Whether the pop-up stays, behind an overlay, until the synchronisation has ended.
    bool waitsForSync = true;
    /// The visitor is signed in; the synchronisation is about to start.
    std::function<void()> signedIn = {};
    /// The pop-up has gone, with or without a sign-in.
    std::function<void()> closed = {};
};

/// Signs a visitor in from a card and synchronises. It lives as long as its pop-up, which a card need not.
class SignInFlow : public QObject
{
public:
    /// Raises the pop-up over \a card, provided that it is the top card.
    static void start(BaseMainCard& card, SignInOptions options = {});

private:
    SignInFlow(LoginPop& pop, BaseMainCard& card, SignInOptions options);

    void loginPopSuccess(const QString& regID);
    void waitForSync();
    void close();

    LoginPop& m_pop;
    QPointer<BaseMainCard> m_card;
    SignInOptions m_options;
};
