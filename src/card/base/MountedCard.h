#pragma once

#include <memory>

class BaseMainCard;
class QQmlEngine;
class QQuickItem;

/// Owns a card together with its view, and sees to it that the view goes first.
class MountedCard
{
public:
    explicit MountedCard(std::unique_ptr<BaseMainCard> card);
    MountedCard(MountedCard&& other) noexcept;
    MountedCard& operator=(MountedCard&& other) noexcept;
    ~MountedCard();

    /// Puts the card on \a parent. The first time, that builds its view and runs its initComplete().
    void mount(QQmlEngine& engine, QQuickItem& parent);

    BaseMainCard* get() const { return m_card.get(); }
    BaseMainCard* operator->() const { return get(); }
    /// Null until the card is mounted.
    QQuickItem* view() const { return m_view.get(); }

private:
    std::unique_ptr<BaseMainCard> m_card;
    std::unique_ptr<QQuickItem> m_view;
};
