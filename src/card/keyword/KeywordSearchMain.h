#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/SearchMode.h"
#include "globals/Request.h"
#include "renderer/RowListModel.h"

/// The deck page that searches the whole show for a keyword, and lists the groups in which it has hits.
class KeywordSearchMain : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(SearchMode* search READ search CONSTANT)
    Q_PROPERTY(RowListModel* landingItems READ landingItems CONSTANT)
    Q_PROPERTY(RowListModel* groups READ groups CONSTANT)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

public:
    enum class Phase { Typing, Waiting, Showing };
    Q_ENUM(Phase)

    KeywordSearchMain(const DeckPage& page, Services& services);

    SearchMode* search() { return &m_search; }
    RowListModel* landingItems() { return &m_landingItems; }
    RowListModel* groups() { return &m_groups; }
    Phase phase() const { return m_phase; }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void landingItemSelected(int index);
    Q_INVOKABLE void groupSelected(int index);

    void updateData() override;

signals:
    void phaseChanged();

private:
    void showGroups(const Rows& groups);
    void setPhase(Phase phase);

    SearchMode m_search;
    RowListModel m_landingItems;
    RowListModel m_groups;
    Phase m_phase = Phase::Typing;
    Interest m_answer;
};
