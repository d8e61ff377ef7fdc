#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/SearchMode.h"
#include "card/programme/SessionList.h"
#include "globals/Request.h"

/// The deck page that finds sessions by title and offers the other ways to browse them.
class ConferenceSearchLandingMain : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(SearchMode* search READ search CONSTANT)
    Q_PROPERTY(RowListModel* searchTypes READ searchTypes CONSTANT)
    Q_PROPERTY(SessionList* results READ results CONSTANT)

public:
    ConferenceSearchLandingMain(const DeckPage& page, Services& services);

    SearchMode* search() { return &m_search; }
    RowListModel* searchTypes() { return &m_searchTypes; }
    SessionList* results() { return &m_results; }

    Q_INVOKABLE void searchTypeSelected(int index);

    void initComplete() override { updateData(); }
    void updateData() override;

private:
    void searchTextChanged();

    SearchMode m_search{*this, AppConfig::confSearchPrompt};
    RowListModel m_searchTypes;
    SessionList m_results{*this};
    /// The answers asked for since the search text was last empty.
    Interest m_answers;
};
