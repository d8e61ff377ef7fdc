#include "card/keyword/KeywordSearchMain.h"

#include "card/keyword/KeywordSearchResultsSub.h"
#include "models/DBModel.h"
#include "renderer/RowConventions.h"

namespace {

const QString GroupLabel = "DisplayText";

} // namespace

KeywordSearchMain::KeywordSearchMain(const DeckPage& page, Services& services)
    : BaseMainCard(page, services)
    , m_search(*this, AppConfig::keywordSearchPrompt)
{
    // Cancel is such a change too: it empties the box.
    connect(&m_search, &SearchMode::textChanged, this, [this] {
        m_answer.drop();
        setPhase(Phase::Typing);
    });
}

void KeywordSearchMain::submit()
{
    const QString& keyword = m_search.text();
    if (keyword.size() == 1) {
        showGroups({noResultsRow(GroupLabel, "Search requires 2 characters minimum.")});
    } else if (keyword.size() > 1) {
        const Request<Rows> request = model().getResultsByKeyword('%' + keyword + '%');
        setPhase(Phase::Waiting);
        services().track("Keyword Search", keyword);
        request.then(m_answer.renew(), std::bind_front(&KeywordSearchMain::showGroups, this));
    }
}

void KeywordSearchMain::landingItemSelected(int index)
{
    open(routes().featuredExhibitors(m_landingItems.text(index, "PageTitle")));
}

void KeywordSearchMain::groupSelected(int index)
{
    const Row& group = m_groups.at(index);
    open(std::make_unique<KeywordSearchResultsSub>(group.text(GroupLabel), group.text("Command"),
                                                   group.text("SearchValue"), services()),
         {.closed = [this] { updateData(); }});
}

void KeywordSearchMain::updateData()
{
    model().getKeywordLandingSubs(myPageID).then(this,
                                                 [this](const Rows& items) { m_landingItems.reload(items); });
}

void KeywordSearchMain::showGroups(const Rows& groups)
{
    // Unlike a reset, this lets the list reuse the row items of the last search.
    m_groups.reload(groups.isEmpty() ? Rows{noResultsRow(GroupLabel)} : groups);
    setPhase(Phase::Showing);
}

void KeywordSearchMain::setPhase(Phase phase)
{
    if (std::exchange(m_phase, phase) != phase)
        emit phaseChanged();
}
