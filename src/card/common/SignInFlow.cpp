/*
 * Raises a LoginPop for a card and hangs a flow on it that acts when the sign-in succeeds. The
 * flow then stores the visitor's ID, sets the push tags, runs the signedIn callback and starts the
 * synchronisation. The pop-up closes before that start or, with waitsForSync, when the
 * synchronisation finishes.
 */
#include "card/common/SignInFlow.h"

#include "card/common/LoginPop.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "sync/SyncProcess.h"

void SignInFlow::start(BaseMainCard& card, SignInOptions options)
{
    auto pop = std::make_unique<LoginPop>(options.title, card.services());
    // closed is copied here because options is moved away on the next line.
    Opening opening{.closed = options.closed};
    // The pop-up is the flow's parent and deletes it, so no pointer is kept.
    new SignInFlow(*pop, card, std::move(options));
    card.open(std::move(pop), std::move(opening));
}

SignInFlow::SignInFlow(LoginPop& pop, BaseMainCard& card, SignInOptions options)
    : QObject(&pop)
    , m_pop(pop)
    , m_card(&card)
    , m_options(std::move(options))
{
    connect(&pop, &LoginPop::loginSuccess, this, &SignInFlow::loginPopSuccess);
}

void SignInFlow::loginPopSuccess(const QString& regID)
{
    const Services& services = m_pop.services();
    services.state.myRegID = regID;
    services.setPushTags();
    // m_card becomes null when the card is deleted, and the callback, which may refer to that
    // card, is then skipped.
    if (m_card && m_options.signedIn)
        m_options.signedIn();

    // The overlay is connected before startSync below, so that it misses no progress and an early
    // finish still closes the pop-up.
    if (m_options.waitsForSync)
        waitForSync();
    else
        close();
    Utility::resetLocalLastSync();
    Utility::getSyncProcess()->startSync(regID);
}

void SignInFlow::waitForSync()
{
    m_pop.setOverlay(std::make_unique<LoadingSprite>(m_pop.services().model));
    LoadingSprite* overlay = m_pop.overlay();
    overlay->changeMsg("Retrieving Remoting Queue");

    SyncProcess* sync = Utility::getSyncProcess();
    connect(overlay, &LoadingSprite::cancelSyncButton, sync, &SyncProcess::cancel);
    connect(sync, &SyncProcess::syncProgress, overlay, &LoadingSprite::changeMsg);
    connect(sync, &SyncProcess::syncProcessFinished, this, [this, sync] {
        sync->setCancelFlag(false);
        close();
    });
}

void SignInFlow::close()
{
    m_pop.services().stack.close(&m_pop);
}
