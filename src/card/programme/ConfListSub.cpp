#include "card/programme/ConfListSub.h"

#include "models/DBModel.h"

ConfListSub::ConfListSub(Criterion criterion, const QString& title, Services& services, QString preselection)
    : BaseMainCard(Frame{.title = title}, services)
    , m_criterion(std::move(criterion))
    , m_preselection(std::move(preselection))
    , m_sessions(*this, m_criterion.dateLine)
{
    connect(&m_sessions, &SessionList::detailClosed, this, &ConfListSub::updateSearchResults);
}

void ConfListSub::choose(int index)
{
    m_chosen = index;
    emit chosenChanged();
    m_sessions.reset();
    updateSearchResults();
}

void ConfListSub::updateSearchResults()
{
    const QString key = m_choices.text(m_chosen, m_criterion.keyField);
    std::invoke(m_criterion.getSessions, model(), key).then(m_listing.renew(), [this](const Rows& sessions) {
        m_sessions.showSessions(sessions, PlannerList::Position::Kept);
    });
}

void ConfListSub::updateData()
{
    std::invoke(m_criterion.getChoices, model()).then(this, std::bind_front(&ConfListSub::showChoices, this));
}

void ConfListSub::showChoices(Rows choices)
{
    for (Row& choice : choices)
        addLabel(choice);
    m_choices.reset(std::move(choices));

    if (m_preselection.isEmpty())
        return;
    for (int index = m_choices.count() - 1; index >= 0; --index) {
        if (m_choices.text(index, m_criterion.labelField) == m_preselection) {
            choose(index);
            return;
        }
    }
}
