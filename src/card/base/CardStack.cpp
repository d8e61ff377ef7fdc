/*
 * Moves cards over the deck through three phases, in a list that runs from the bottom card to the
 * top one. add() mounts a card at arrival 0, slide() animates it to 1 and arrive() starts its
 * content; close() slides it back to 0 and depart() disposes of it. place() writes the progress
 * into both the card and its opener, so that they move together. When a phase changes, update()
 * works out again which cards are visible.
 */
#include "card/base/CardStack.h"

#include "card/base/BaseMainCard.h"
#include "platform/Runtime.h"
#include "platform/Views.h"

#include <QQuickItem>
#include <QVariantAnimation>

#include <algorithm>
#include <ranges>

CardStack::CardStack(QQmlEngine& engine, QQuickItem& stage)
    : m_engine(engine)
    , m_stage(stage)
{}

CardStack::~CardStack()
{
    // From the top down, so that a card goes before the opener beneath it.
    while (!m_entries.empty())
        m_entries.pop_back();
}

void CardStack::open(std::unique_ptr<BaseMainCard> card, Opener* opener, Opening opening)
{
    if (card && (!opener || isOnTop(opener)))
        slide(add(std::move(card), opener, std::move(opening)), 1, &CardStack::arrive);
}

void CardStack::put(std::unique_ptr<BaseMainCard> card, Opening opening)
{
    Entry& entry = add(std::move(card), nullptr, std::move(opening));
    place(entry, 1);
    arrive(entry);
}

void CardStack::close(const BaseMainCard* card)
{
    Entry* entry = entryOf(card);
    if (!entry || entry->phase == Phase::Leaving)
        return;

    // Set before leave(), so that a close() of the same card from within it returns early.
    entry->phase = Phase::Leaving;
    entry->card->leave();
    m_layer->forceActiveFocus();
    slide(*entry, 0, &CardStack::depart);
    setOpenerCovered(*entry, false);
    update();
    // The leaving card is still the last entry, so its opener is not on top yet and an open() on
    // the opener's behalf is dropped in this step. The closed step runs after the removal.
    runStep(*entry, &Opening::leaving);
}

void CardStack::closeAll()
{
    // close() starts a slide and leaves the entry in the list until the slide ends, so the
    // iteration goes on undisturbed.
    for (const Entry& entry : std::views::reverse(m_entries))
        close(entry.card.get());
}

void CardStack::dispose(const BaseMainCard* card)
{
    Entry* entry = entryOf(card);
    if (!entry)
        return;

    if (entry->phase != Phase::Leaving)
        entry->card->leave();
    if (entry->slide)
        entry->slide->stop();
    // The slide may have been cut short; this brings the opener back to where it was.
    place(*entry, 0);
    setOpenerCovered(*entry, false);
    m_entries.remove_if([entry](const Entry& other) { return &other == entry; });
    update();
    releaseFreedMemory();
}

std::unique_ptr<QQuickItem> CardStack::lay(const QString& name, QVariantMap properties)
{
    return createView(m_engine, name, layer(), std::move(properties));
}

bool CardStack::handleBackKey()
{
    if (m_entries.empty())
        return false;

    const Entry& entry = m_entries.back();
    // The key counts as handled here, so a second press during the slide out does not reach the
    // card beneath.
    if (entry.phase == Phase::Leaving || !entry.card->answersBackKey())
        return true;
    if (entry.card->cardType() == BaseMainCard::Type::Pop)
        entry.card->closeButtonTriggeredHandler();
    else
        entry.card->backButtonTriggeredHandler();
    return true;
}

BaseMainCard* CardStack::top() const
{
    return m_entries.empty() ? nullptr : m_entries.back().card.get();
}

bool CardStack::isOnTop(const Opener* opener) const
{
    return m_entries.empty() || (top() == opener && m_entries.back().phase == Phase::InPlace);
}

bool CardStack::coversDeck() const
{
    return std::ranges::any_of(m_entries, [](const Entry& entry) { return entry.phase != Phase::Leaving; });
}

bool CardStack::hidesDeck() const
{
    return std::ranges::any_of(m_entries, [](const Entry& entry) { return entry.phase == Phase::InPlace; });
}

CardStack::Entry& CardStack::add(std::unique_ptr<BaseMainCard> card, Opener* opener, Opening opening)
{
    const auto closeSignal = card->cardType() == BaseMainCard::Type::Pop ? &BaseMainCard::closeBtnPressed
                                                                         : &BaseMainCard::backBtnPressed;
    connect(card.get(), closeSignal, this, [this, card = card.get()] { close(card); });

    // A list keeps its entries where they are in memory, which the references held by running
    // slides rely on.
    Entry& entry = m_entries.emplace_back(
        Entry{MountedCard(std::move(card)), opener, opener != nullptr, std::move(opening)});
    // m_arrival starts as 1, so without this the view would be built as if the card had already
    // slid in.
    place(entry, 0);
    entry.card.mount(m_engine, layer());
    // A field that is covered must not keep the keyboard.
    entry.card.view()->forceActiveFocus();
    setOpenerCovered(entry, true);
    update();
    return entry;
}

CardStack::Entry* CardStack::entryOf(const BaseMainCard* card)
{
    const auto found =
        std::ranges::find(m_entries, card, [](const Entry& entry) { return entry.card.get(); });
    return found == m_entries.end() ? nullptr : &*found;
}

void CardStack::slide(Entry& entry, qreal target, void (CardStack::*done)(Entry&))
{
    if (entry.slide)
        entry.slide->stop();

    // A card that is sent back in mid-slide turns round where it is.
    const qreal start = entry.card->m_arrival;
    entry.slide = new QVariantAnimation(this);
    entry.slide->setStartValue(start);
    entry.slide->setEndValue(target);
    // Sent back at 0.4, a card takes 300 * 0.4 = 120 ms. The minimum of 1 matters too: an
    // animation of zero length would finish inside start(), and depart() would erase the entry
    // that close() is still using.
    entry.slide->setDuration(std::max(1, qRound(SlideMs * std::abs(target - start))));
    connect(entry.slide, &QVariantAnimation::valueChanged, entry.card.get(),
            [&entry](const QVariant& arrival) { place(entry, arrival.toReal()); });
    connect(entry.slide, &QVariantAnimation::finished, entry.card.get(),
            [this, &entry, done] { (this->*done)(entry); });
    entry.slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void CardStack::arrive(Entry& entry)
{
    // This comes first because isOnTop() asks for this phase: init() and the arrived step can then
    // open a card over this one.
    entry.phase = Phase::InPlace;
    update();
    entry.card->init();
    entry.card->showContent();
    runStep(entry, &Opening::arrived);
}

void CardStack::depart(Entry& entry)
{
    // The opener's fate and the closed step are taken out before dispose(), which destroys the
    // entry.
    const bool isOpenerGone = entry.hasOpener && !entry.opener;
    const auto closed = std::move(entry.opening.closed);
    dispose(entry.card.get());
    if (closed && !isOpenerGone)
        closed();
}

void CardStack::update()
{
    bool isHidden = false;
    bool isSliding = false;
    for (const Entry& entry : std::views::reverse(m_entries)) {
        // A card is visible until one in place has been passed on the way down: with C sliding
        // over B and A, both in place, C and B show and A is hidden.
        entry.card.view()->setVisible(!isHidden);
        isHidden |= entry.phase == Phase::InPlace;
        isSliding |= entry.phase != Phase::InPlace;
    }
    if (m_layer)
        m_layer->setProperty("isSliding", isSliding);
    emit changed();
}

QQuickItem& CardStack::layer()
{
    // Made with the first card rather than at start-up, where it would cost a frame of its own.
    if (!m_layer)
        m_layer = createView(m_engine, "Card/CardLayer", m_stage);
    return *m_layer;
}

void CardStack::place(Entry& entry, qreal arrival)
{
    entry.card->m_arrival = arrival;
    emit entry.card->moved();

    if (entry.opener && entry.opening.movesOpener) {
        const bool rises = entry.card->cardType() == BaseMainCard::Type::Pop;
        (rises ? entry.opener->m_movedUp : entry.opener->m_movedAside) = arrival;
        emit entry.opener->moved();
    }
}

void CardStack::setOpenerCovered(const Entry& entry, bool isCovered)
{
    if (entry.opener && std::exchange(entry.opener->m_isCovered, isCovered) != isCovered)
        emit entry.opener->coveredChanged();
}

void CardStack::runStep(const Entry& entry, std::function<void()> Opening::*step)
{
    // An opener that was never given differs from one that has died: only the latter silences the
    // step.
    if (entry.opening.*step && (entry.opener || !entry.hasOpener))
        (entry.opening.*step)();
}
