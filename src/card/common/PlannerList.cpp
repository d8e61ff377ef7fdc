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
    if (m_fields.item != PlannerFields::Item::None) {
        const bool isSignedIn = m_card.services().state.isSignedIn();
        for (Row& row : rows) {
            if (!isHeaderRow(row, m_fields.label) && !isNoResultsRow(row))
                row.set(InPlanner, isSignedIn && !firstFilled(row, m_fields.mark).isEmpty());
        }
    }
    if (position == Position::Kept)
        reload(std::move(rows));
    else
        reset(std::move(rows));
}

void PlannerList::toggle(int index)
{
    const Services& services = m_card.services();
    if (!at(index).contains(InPlanner))
        return;
    if (!services.state.isSignedIn()) {
        SignInFlow::start(m_card, m_signIn);
        return;
    }

    const bool isSaved = !at(index).value(InPlanner).toBool();
    setField(index, InPlanner, isSaved);
    if (m_fields.item == PlannerFields::Item::Exhibitor)
        services.planner.setExhibitorSaved(idAt(index), isSaved);
    else
        services.planner.setSessionSaved(idAt(index), isSaved);
}
