/*
 * Lists the hits of one keyword group and opens the card behind a selected row. The command picks
 * the group at construction, init() starts its query, and resultRows() shapes the answer for
 * display.
 */
#include "card/keyword/KeywordSearchResultsSub.h"

#include "models/DBModel.h"
#include "renderer/RowConventions.h"

namespace {

Rows resultRows(const KeywordGroup& group, Rows hits)
{
    return group.hasHeaderRows ? withFeaturedSplit(hits, group.fields.label, Unfeatured::Bare)
                               : orNoResults(group.fields.label, std::move(hits));
}

} // namespace

KeywordSearchResultsSub::KeywordSearchResultsSub(const QString& title, const QString& keywordResultQuery,
                                                 QString searchText, Services& services)
    : BaseMainCard(Frame{.title = title}, services)
    , m_group(keywordGroup(keywordResultQuery))
    , m_searchText(std::move(searchText))
    , m_results(*this, m_group.fields, std::bind_front(resultRows, m_group))
{}

void KeywordSearchResultsSub::resultSelected(int index)
{
    // Without a maker, as for divisions, a selection does nothing.
    if (!m_group.makeCard)
        return;
    // A booth row is labelled with its booth, but its card is titled with the text in "e_exhname".
    const QString title =
        m_group.title.isEmpty() ? m_results.labelAt(index) : m_results.text(index, m_group.title);
    open(m_group.makeCard(routes(), m_results.idAt(index), title));
}

void KeywordSearchResultsSub::getResultsByKeywordGroup()
{
    // An unknown command has a null request, and invoking that would be undefined behaviour.
    if (m_group.request)
        m_results.list([this] { return std::invoke(m_group.request, model(), m_searchText); });
}
