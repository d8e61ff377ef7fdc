/*
 * Keeps the text of the search box but leaves the active state to the card, whose signal it passes
 * on as activeChanged.
 */
#include "card/common/SearchMode.h"

#include "card/base/BaseMainCard.h"
#include "globals/Text.h"

SearchMode::SearchMode(BaseMainCard& card, QString prompt)
    : m_card(card)
    , m_prompt(std::move(prompt))
{
    connect(&card, &BaseMainCard::searchingChanged, this, &SearchMode::activeChanged);
}

void SearchMode::setText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

QString SearchMode::namePattern() const
{
    // "a" gives "a%" and "ab" gives "%ab%". An empty text gives "%%", which matches any name.
    return (characterCount(m_text) == 1 ? "" : "%") + m_text + '%';
}

bool SearchMode::isActive() const
{
    return m_card.isSearching();
}

void SearchMode::enter()
{
    m_card.setSearching(true);
}

void SearchMode::searchFor(const QString& text)
{
    // Search mode comes first, so listeners to textChanged already find it active.
    enter();
    setText(text);
}

void SearchMode::cancel()
{
    setText({});
    m_card.setSearching(false);
}
