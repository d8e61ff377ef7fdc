/*
 * Signs a visitor in through two requests: UserLogin checks the name and password, and an answer
 * that is not one of the two rejections is passed on to GetUserInfo, whose record is stored before
 * loginSuccess goes out. Both requests hang on m_attempt, so leaving the card drops whichever is
 * awaited. The overlay doubles as the busy flag: logIn does nothing while it is up, and showError
 * takes it down so that the visitor can try again.
 */
#include "card/common/LoginPop.h"

#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "platform/Platform.h"
#include "remote/RemotingQueue.h"
#include "sync/SyncProcess.h"

namespace {

const QString ConnectionError = "Connection Error.";

RegisteredUser userOf(const QVariantMap& record)
{
    const auto text = [&record](const char* key) { return textForm(record.value(key)); };
    return {.regID = text("regid"),
            .fullName = text("fullname"),
            .fName = text("fname"),
            .lName = text("lname"),
            .email = text("email"),
            .company = text("company"),
            .city = text("city"),
            .state = text("state"),
            .country = text("country"),
            .allowExhContact = text("allowexhcontact")};
}

} // namespace

LoginPop::LoginPop(const QString& title, Services& services)
    : BaseMainCard({.title = title, .type = Type::Pop, .bgColor = PopGrey, .bgTexture = "bg-card-image1"},
                   services)
{}

void LoginPop::setOverlay(std::unique_ptr<LoadingSprite> overlay)
{
    if (overlay)
        overlay->setParent(this);
    // m_overlay takes ownership and lets the old overlay go through deleteLater. It already holds
    // the new one when overlayChanged makes QML read it.
    m_overlay.reset(overlay.release());
    emit overlayChanged();
}

void LoginPop::logIn(const QString& username, const QString& password)
{
    if (m_overlay || !isTopCard())
        return;
    // An empty text clears the error of the last attempt. This must come before the new overlay is
    // raised, because showError removes the present one.
    showError(password.isEmpty() ? "Password is required." : "");
    if (password.isEmpty())
        return;

    setOverlay(std::make_unique<LoadingSprite>("Attempting Login..."));
    remote()
        .UserLogin(username, password)
        .then(m_attempt.renew(), std::bind_front(&LoginPop::loginHandler, this));
}

void LoginPop::askForHelp()
{
    Platform& platform = services().platform;
    const QString help = services().state.loginHelpURL;
    platform.dialogs.ask({"External Link", "This will open a link in your device browser", {"Cancel", "OK"}},
                         this, [&platform, help] { platform.device.openUrl(help); });
}

void LoginPop::leave()
{
    m_attempt.drop();
    setOverlay(nullptr);
}

void LoginPop::loginHandler(const RemotingEvent& answer)
{
    if (answer.isError()) {
        showError(ConnectionError);
    } else if (answer.text() == "bad UserEmail") {
        showError("Account does not exist.");
    } else if (answer.text() == "bad UserPassword") {
        showError("Incorrect Username and/or Password.");
    } else {
        m_isAccepted = true;
        // current() keeps this request under the interest that logIn renewed, so leave() covers it
        // too.
        remote()
            .GetUserInfo(answer.text())
            .then(m_attempt.current(), std::bind_front(&LoginPop::userInfoHandler, this));
    }
}

void LoginPop::userInfoHandler(const RemotingEvent& answer)
{
    // An answer without a list, or with an empty one, gives an empty map here instead of a failed
    // access.
    const RegisteredUser user = userOf(answer.resultObj.toList().value(0).toMap());
    if (answer.isError() || user.regID.isEmpty()) {
        showError(ConnectionError);
        return;
    }
    // The user must be stored before loginSuccess, whose handler in SignInFlow starts the
    // synchronisation.
    model().insertRegisteredUserQuery(user);
    Utility::getSyncProcess()->expectPlannerOf(user.regID);
    // This has to precede the signal: its handler may raise the synchronisation overlay, which
    // would otherwise be taken down here.
    setOverlay(nullptr);
    emit loginSuccess(user.regID);
}

void LoginPop::showError(const QString& error)
{
    setOverlay(nullptr);
    m_error = error;
    emit errorChanged();
}
