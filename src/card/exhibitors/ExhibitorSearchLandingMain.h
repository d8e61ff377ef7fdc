#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/SearchMode.h"
#include "card/exhibitors/ExhibitorList.h"

/// The deck page that finds exhibitors by name and leads to the list cards.
class ExhibitorSearchLandingMain : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(SearchMode* search READ search CONSTANT)
    Q_PROPERTY(RowListModel* subPages READ subPages CONSTANT)
    Q_PROPERTY(ExhibitorList* results READ results CONSTANT)

public:
    ExhibitorSearchLandingMain(const DeckPage& page, Services& services);

    SearchMode* search() { return &m_search; }
    RowListModel* subPages() { return &m_subPages; }
    ExhibitorList* results() { return &m_results; }

    void initComplete() override { updateData(); }
    void updateData() override;
    Q_INVOKABLE void subPageSelected(int index);

private:
    void searchByName();

    SearchMode m_search;
    RowListModel m_subPages;
    ExhibitorList m_results;
};
