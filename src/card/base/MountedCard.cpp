/*
 * Ties a card to the view built for it, handing the card to the view as properties and the view
 * back to the card as a pointer.
 */
#include "card/base/MountedCard.h"

#include "card/base/BaseMainCard.h"
#include "platform/Views.h"

#include <QQuickItem>

MountedCard::MountedCard(std::unique_ptr<BaseMainCard> card)
    : m_card(std::move(card))
{}

MountedCard::MountedCard(MountedCard&& other) noexcept = default;

MountedCard& MountedCard::operator=(MountedCard&& other) noexcept
{
    // The old view goes before the old card that it is bound to; memberwise assignment would
    // replace the card first.
    m_view = std::move(other.m_view);
    m_card = std::move(other.m_card);
    return *this;
}

MountedCard::~MountedCard() = default;

void MountedCard::mount(QQmlEngine& engine, QQuickItem& parent)
{
    if (m_view) {
        m_view->setParentItem(&parent);
        return;
    }
    // The frame knows the card by its base class, the view inside it by its own.
    const QVariant card = QVariant::fromValue(m_card.get());
    m_view = createView(engine, viewNameOf(*m_card), parent, {{"baseCard", card}, {"card", card}});
    // Set before initComplete(), so that the card can already reach its window there.
    m_card->m_view = m_view.get();
    m_card->initComplete();
}
