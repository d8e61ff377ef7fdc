/*
 * Sends the keyword to the database and lists the groups that have hits. The phase goes from
 * Typing through Waiting to Showing, and a change of the text leads back to Typing. That change
 * also drops the interest in a pending answer, so groups for an older text cannot appear under a
 * newer one.
 */
#include "card/keyword/KeywordSearchMain.h"

#include "card/keyword/KeywordSearchResultsSub.h"
#include "globals/Text.h"
#include "models/DBModel.h"
#include "renderer/RowConventions.h"

namespace {

const QString GroupLabel = "DisplayText";

} // namespace

KeywordSearchMain::KeywordSearchMain(const DeckPage& page, Services& services)
    : SearchLandingCard(page, AppConfig::keywordSearchPrompt, &DBModel::getKeywordLandingSubs, services)
{}

void KeywordSearchMain::submit()
{
    const QString& keyword = search()->text();
    // Empty text does nothing, one character shows a message without a query, and two or more
    // start the search.
    const qsizetype length = characterCount(keyword);
    if (length == 1) {
        showGroups({noResultsRow(GroupLabel, "Search requires 2 characters minimum.")});
    } else if (length > 1) {
        // The percent signs let the keyword stand anywhere in a text: "ab" is sent as "%ab%".
        const Request<Rows> request = model().getResultsByKeyword('%' + keyword + '%');
        setPhase(Phase::Waiting);
        services().track("Keyword Search", keyword);
        request.then(m_answer.renew(), std::bind_front(&KeywordSearchMain::showGroups, this));
        holdFrameUntil(request, SearchFrameHold);
    }
}

void KeywordSearchMain::groupSelected(int index)
{
    const Row& group = m_groups.at(index);
    open(std::make_unique<KeywordSearchResultsSub>(group.text(GroupLabel), group.text("Command"),
                                                   group.text("SearchValue"), services()),
         {.closed = [this] { updateData(); }});
}

void KeywordSearchMain::openSubPage(const Row& page)
{
    open(routes().featuredExhibitors(page.text("PageTitle")));
}

// After an answer of three groups, the first change puts eleven blank rows in their place; the
// next change finds eleven and leaves them.
void KeywordSearchMain::searchTextChanged(const QString&)
{
    m_answer.drop();
    setPhase(Phase::Typing);

    // The hidden list builds its row items while the visitor types, so that the answer only fills them in.
    if (m_groups.count() < keywordGroupCount())
        m_groups.replace(Rows(keywordGroupCount()));
}

void KeywordSearchMain::showGroups(const Rows& groups)
{
    m_groups.replace(orNoResults(GroupLabel, groups));
    setPhase(Phase::Showing);
}

void KeywordSearchMain::setPhase(Phase phase)
{
    // The new phase is stored before the signal, so that its receivers read the new value.
    if (std::exchange(m_phase, phase) != phase)
        emit phaseChanged();
}
