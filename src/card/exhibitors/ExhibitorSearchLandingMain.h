#pragma once

#include "card/common/SearchLandingCard.h"
#include "card/exhibitors/ExhibitorList.h"

/// The deck page that finds exhibitors by name and leads to the list cards.
class ExhibitorSearchLandingMain : public SearchLandingCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(ExhibitorList* results READ results CONSTANT)

public:
    ExhibitorSearchLandingMain(const DeckPage& page, Services& services);

    ExhibitorList* results() { return &m_results; }

private:
    void openSubPage(const Row& page) override;
    void searchTextChanged(const QString& text) override;

    ExhibitorList m_results;
};
