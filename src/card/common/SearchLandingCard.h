#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/SearchMode.h"
#include "globals/Request.h"
#include "renderer/RowListModel.h"

/// The base of the deck pages that have a search box over the list of their sub pages.
class SearchLandingCard : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(SearchMode* search READ search CONSTANT)
    Q_PROPERTY(RowListModel* subPages READ subPages CONSTANT)

public:
    SearchMode* search() { return &m_search; }
    RowListModel* subPages() { return &m_subPages; }

    Q_INVOKABLE void subPageSelected(int index) { openSubPage(m_subPages.at(index)); }

    void initComplete() override { updateData(); }
    void updateData() override;

protected:
    /// How long the frame after a key waits for the search's answer.
    static constexpr std::chrono::milliseconds KeyFrameHold{32};
    /// How long the frame after a tap on a Search button waits for the answer.
    static constexpr std::chrono::milliseconds SearchFrameHold{100};

    using SubPagesRequest = Request<Rows> (DBModel::*)(const QString& parentCardID);

    SearchLandingCard(const DeckPage& page, const QString& prompt, SubPagesRequest getSubPages,
                      Services& services);

private:
    virtual void openSubPage(const Row& page) = 0;
    /// Cancel is such a change too: it empties the box.
    virtual void searchTextChanged(const QString& text) = 0;

    SubPagesRequest m_getSubPages;
    SearchMode m_search;
    RowListModel m_subPages;
};
