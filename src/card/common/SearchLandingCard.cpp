/*
 * Reads the sub pages through the DBModel method that the derived card names, and hands changes of
 * the search text to that card.
 */
#include "card/common/SearchLandingCard.h"

#include "models/DBModel.h"

SearchLandingCard::SearchLandingCard(const DeckPage& page, const QString& prompt, SubPagesRequest getSubPages,
                                     Services& services)
    : BaseMainCard(page, services)
    , m_getSubPages(getSubPages)
    , m_search(*this, prompt)
{
    connect(&m_search, &SearchMode::textChanged, this, [this] {
        // Releasing first leaves alone a hold that the handler may place for the new text.
        releaseFrame();
        searchTextChanged(m_search.text());
    });
}

void SearchLandingCard::updateData()
{
    std::invoke(m_getSubPages, model(), myPageID)
        .then(this, std::bind_front(&RowListModel::reload, &m_subPages));
}
