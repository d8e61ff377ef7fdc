/*
 * Runs one browsing scheme for whatever criterion a subclass gives: updateData() reads the
 * choices, the picker offers them, and each pick lists its sessions.
 */
#include "card/programme/ConfListSub.h"

#include "models/DBModel.h"

ConfListSub::ConfListSub(Criterion criterion, const QString& title, Services& services, QString preselection)
    : BaseMainCard(Frame{.title = title}, services)
    , m_criterion(std::move(criterion))
    , m_picker({m_criterion.labelField, m_criterion.prompt, std::move(preselection)})
    , m_sessions(*this, m_criterion.dateLine)
{
    connect(&m_picker, &Picker::chosen, this, &ConfListSub::choiceSelected);
    connect(&m_sessions, &SessionList::detailClosed, &m_sessions, &SessionList::updateSearchResults);
}

void ConfListSub::updateData()
{
    std::invoke(m_criterion.getChoices, model()).then(this, std::bind_front(&ConfListSub::showChoices, this));
}

void ConfListSub::showChoices(Rows choices)
{
    // Labels come before the offer, because the picker finds its texts and the preselection in
    // that field.
    for (Row& choice : choices)
        addLabel(choice);
    m_picker.offer(std::move(choices));
}

void ConfListSub::choiceSelected(const Row& choice)
{
    const QString key = choice.text(m_criterion.keyField);
    m_sessions.clear();
    // The key is captured by value, as the function can outlive this call.
    m_sessions.list([this, key] { return std::invoke(m_criterion.getSessions, model(), key); });
}
