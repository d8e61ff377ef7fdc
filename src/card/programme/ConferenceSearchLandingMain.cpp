/*
 * Leads from the conference landing page to sessions in two ways: a row opens the browsing card
 * for its page ID, and typed text lists the sessions with a matching name. Closing a browsing card
 * or a session's detail brings the page up to date through updateData().
 */
#include "card/programme/ConferenceSearchLandingMain.h"

#include "card/programme/ConfListSubs.h"
#include "models/DBModel.h"

namespace {

struct SubPage
{
    SessionFilter filter;
    QString action;
};

const QHash<QString, SubPage> SubPages{
    {"SessDateSearch", {SessionFilter::Date, "Conference Date Search"}},
    {"SessSpeakerSearch", {SessionFilter::Speaker, "Conference Speaker Search"}},
    {"SessTrackSearch", {SessionFilter::Track, "Conference Track Search"}},
    {"SessTypeSearch", {SessionFilter::Type, "Conference Type Search"}},
};

} // namespace

ConferenceSearchLandingMain::ConferenceSearchLandingMain(const DeckPage& page, Services& services)
    : SearchLandingCard(page, AppConfig::confSearchPrompt, &DBModel::getConfLandingSubs, services)
    , m_results(*this)
{
    connect(&m_results, &SessionList::detailClosed, this, &ConferenceSearchLandingMain::updateData);
}

void ConferenceSearchLandingMain::openSubPage(const Row& page)
{
    const auto subPage = SubPages.constFind(page.text("MobilePageID"));
    // A page ID that is not in the table opens nothing and is not tracked.
    if (subPage == SubPages.cend())
        return;

    const QString title = page.text("PageTitle");
    open(makeConfListSub(subPage->filter, title, services()), {.closed = [this] { updateData(); }});
    services().track(subPage->action, title);
}

void ConferenceSearchLandingMain::searchTextChanged(const QString& text)
{
    // Emptied search text takes the results away without a query or a tracking entry.
    if (text.isEmpty()) {
        m_results.clear();
        return;
    }
    holdFrameUntil(m_results.list([this] { return model().getConfByName(search()->namePattern()); }),
                   KeyFrameHold);
    services().track("Conference Search", text);
}
