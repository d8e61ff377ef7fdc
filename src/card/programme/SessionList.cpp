/*
 * Supplies the planner list with the field names for sessions and adds a date line to each row as
 * it is shown. The stored rows stay as the database gave them.
 */
#include "card/programme/SessionList.h"

#include "card/programme/ConfDetailSub.h"
#include "globals/Utility.h"
#include "renderer/RowConventions.h"

namespace {

const QString Label = "sessiontitle";

} // namespace

SessionList::SessionList(BaseMainCard& card, DateLine dateLine)
    : PlannerList(card, {Label, PlannerFields::Item::Session, {"ScheduleID"}, {"RegID"}},
                  std::bind_front(orNoResults, Label))
    , m_dateLine(dateLine)
{}

void SessionList::sessionSelected(int index)
{
    openDetail(std::make_unique<ConfDetailSub>(labelAt(index), idAt(index), services()), labelAt(index));
}

Row SessionList::shownAt(int index) const
{
    Row session = PlannerList::shownAt(index);
    // The row that stands for an empty result has no session date or times to build a line from.
    if (!isNoResultsRow(session)) {
        session.set("sessionDateStr",
                    Utility::createFullDateStr(session.text("sessiondate"), session.text("StartTime"),
                                               session.text("EndTime"), m_dateLine == DateLine::DayAndTimes));
    }
    return session;
}
