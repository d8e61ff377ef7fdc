#pragma once

#include "card/common/SearchLandingCard.h"
#include "card/programme/SessionList.h"

/// The deck page that finds sessions by title and offers the other ways to browse them.
class ConferenceSearchLandingMain : public SearchLandingCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(SessionList* results READ results CONSTANT)

public:
    ConferenceSearchLandingMain(const DeckPage& page, Services& services);

    SessionList* results() { return &m_results; }

private:
    void openSubPage(const Row& page) override;
    void searchTextChanged(const QString& text) override;

    SessionList m_results;
};
