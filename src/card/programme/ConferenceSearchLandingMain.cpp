#include "card/programme/ConferenceSearchLandingMain.h"

#include "card/programme/ConfListSubs.h"
#include "models/DBModel.h"

namespace {

struct SearchType
{
    SessionFilter filter;
    QString action;
};

const QHash<QString, SearchType> SearchTypes{
    {"SessDateSearch", {SessionFilter::Date, "Conference Date Search"}},
    {"SessSpeakerSearch", {SessionFilter::Speaker, "Conference Speaker Search"}},
    {"SessTrackSearch", {SessionFilter::Track, "Conference Track Search"}},
    {"SessTypeSearch", {SessionFilter::Type, "Conference Type Search"}},
};

} // namespace

ConferenceSearchLandingMain::ConferenceSearchLandingMain(const DeckPage& page, Services& services)
    : BaseMainCard(page, services)
{
    m_answers.renew();
    connect(&m_search, &SearchMode::textChanged, this, &ConferenceSearchLandingMain::searchTextChanged);
    connect(&m_results, &SessionList::detailClosed, this, &ConferenceSearchLandingMain::updateData);
}

void ConferenceSearchLandingMain::searchTypeSelected(int index)
{
    const Row& page = m_searchTypes.at(index);
    const auto type = SearchTypes.constFind(page.text("MobilePageID"));
    if (type == SearchTypes.cend() || !isTopCard())
        return;

    const QString title = page.text("PageTitle");
    services().track(type->action, title);
    open(makeConfListSub(type->filter, title, services()), {.closed = [this] { updateData(); }});
}

void ConferenceSearchLandingMain::updateData()
{
    model().getConfLandingSubs(myPageID).then(this,
                                              [this](const Rows& pages) { m_searchTypes.reload(pages); });
}

void ConferenceSearchLandingMain::searchTextChanged()
{
    if (m_search.text().isEmpty()) {
        m_answers.renew();
        m_results.reset();
        return;
    }
    model().getConfByName(m_search.namePattern()).then(m_answers.current(), [this](const Rows& sessions) {
        m_results.showSessions(sessions);
    });
    services().track("Conference Search", m_search.text());
}
