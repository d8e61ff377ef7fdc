#include "card/common/PlannerList.h"

#include "card/base/BaseMainCard.h"
#include "globals/AppState.h"
#include "renderer/RowConventions.h"
#include "sync/PlannerWrites.h"

namespace {

const QString InPlanner = "inPlanner";

QString firstFilled(const Row& row, const QStringList& fields)
{
    for (const QString& field : fields) {
        if (QString text = row.text(field); !text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

PlannerList::PlannerList(BaseMainCard& card, PlannerFields fields, SignInOptions signIn)
    : m_card(card)
    , m_fields(std::move(fields))
    , m_signIn(std::move(signIn))
{}

QString PlannerList::idAt(int index) const
{
    return firstFilled(at(index), m_fields.id);
}

void PlannerList::show(Rows rows, Position position)
{
    m_marksCount = m_card.services().state.isSignedIn();
    reload(std::move(rows));
    if (position == Position::Top)
        emit rewound();
}

void PlannerList::toggle(int index)
{
    const Services& services = m_card.services();
    const Row row = shownAt(index);
    if (!row.contains(InPlanner))
        return;
    if (!services.state.isSignedIn()) {
        SignInFlow::start(m_card, m_signIn);
        return;
    }

    const bool isSaved = !row.value(InPlanner).toBool();
    setField(index, InPlanner, isSaved);
    if (m_fields.item == PlannerFields::Item::Exhibitor)
        services.planner.setExhibitorSaved(idAt(index), isSaved);
    else
        services.planner.setSessionSaved(idAt(index), isSaved);
}

Row PlannerList::shownAt(int index) const
{
    // Of thousands of rows, only the few in view ever need their star.
    Row row = at(index);
    const bool hasStar = m_fields.item != PlannerFields::Item::None && !row.keys().isEmpty()
                         && !isHeaderRow(row, m_fields.label) && !isNoResultsRow(row);
    if (hasStar && !row.contains(InPlanner))
        row.set(InPlanner, m_marksCount && !firstFilled(row, m_fields.mark).isEmpty());
    return row;
}
