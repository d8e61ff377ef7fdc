#pragma once

#include "card/common/SearchLandingCard.h"

/// The deck page that searches the whole show for a keyword, and lists the groups in which it has hits.
class KeywordSearchMain : public SearchLandingCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(RowListModel* groups READ groups CONSTANT)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

public:
    enum class Phase { Typing, Waiting, Showing };
    Q_ENUM(Phase)

    KeywordSearchMain(const DeckPage& page, Services& services);

    RowListModel* groups() { return &m_groups; }
    Phase phase() const { return m_phase; }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void groupSelected(int index);

signals:
    void phaseChanged();

private:
    void openSubPage(const Row& page) override;
    void searchTextChanged(const QString&) override;
    void showGroups(const Rows& groups);
    void setPhase(Phase phase);

    RowListModel m_groups;
    Phase m_phase = Phase::Typing;
    Interest m_answer;
};
