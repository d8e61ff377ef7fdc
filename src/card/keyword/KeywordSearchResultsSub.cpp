#include "card/keyword/KeywordSearchResultsSub.h"

#include "models/DBModel.h"
#include "renderer/RowConventions.h"

KeywordSearchResultsSub::KeywordSearchResultsSub(const QString& title, const QString& command,
                                                 QString searchText, Services& services)
    : BaseMainCard(Frame{.title = title}, services)
    , m_group(keywordGroup(command))
    , m_searchText(std::move(searchText))
    , m_results(*this, m_group.fields)
{}

void KeywordSearchResultsSub::resultSelected(int index)
{
    if (!m_group.makeCard)
        return;
    const QString title =
        m_group.title.isEmpty() ? m_results.labelAt(index) : m_results.text(index, m_group.title);
    open(m_group.makeCard(routes(), m_results.idAt(index), title));
}

void KeywordSearchResultsSub::getResultsByKeywordGroup()
{
    if (!m_group.request)
        return;
    std::invoke(m_group.request, model(), m_searchText).then(this, [this](Rows rows) {
        if (rows.isEmpty())
            rows = {noResultsRow(m_group.fields.label)};
        else if (m_group.hasHeaderRows)
            rows = withFeaturedSplit(std::move(rows), m_group.fields.label, Unfeatured::Bare);
        m_results.show(std::move(rows));
    });
}
