#include "card/programme/SessionList.h"

#include "card/programme/ConfDetailSub.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "renderer/RowConventions.h"

SessionList::SessionList(BaseMainCard& card, DateLine dateLine)
    : PlannerList(card, {.label = "sessiontitle",
                         .item = PlannerFields::Item::Session,
                         .id = {"ScheduleID"},
                         .mark = {"RegID"}})
    , m_opener(card)
    , m_dateLine(dateLine)
{}

void SessionList::showSessions(Rows sessions, Position position)
{
    for (Row& session : sessions) {
        session.set("sessionDateStr",
                    Utility::createFullDateStr(session.text("sessiondate"), session.text("StartTime"),
                                               session.text("EndTime"), m_dateLine == DateLine::DayAndTimes));
    }
    if (sessions.empty())
        sessions.append(noResultsRow(labelField()));
    show(std::move(sessions), position);
}

void SessionList::sessionSelected(int index)
{
    Services& services = m_opener.services();
    const QString title = labelAt(index);
    m_opener.open(std::make_unique<ConfDetailSub>(title, idAt(index), services),
                  {.arrived = [&services, title] { services.model.insertRecentSearch(title, "Sessions"); },
                   .closed = [this] { emit detailClosed(); }});
}
