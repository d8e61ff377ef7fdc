/*
 * Reads one appointment by the visitor's and the meeting's identifiers, then shows it or reports
 * it missing. The row that was read also supplies the exhibitor to open.
 */
#include "card/planner/ApptDetailSub.h"

#include "card/base/Routes.h"
#include "card/planner/PlannerRows.h"
#include "globals/AppState.h"
#include "models/DBModel.h"

ApptDetailSub::ApptDetailSub(const QString& title, QString meetingID, Services& services)
    : DetailCard(title, services)
    , m_meetingID(std::move(meetingID))
{}

QString ApptDetailSub::date() const
{
    return dateLineOf(m_appointment);
}

void ApptDetailSub::viewExhibitor()
{
    open(routes().exhibitorDetail(m_appointment.text("ExhName"), m_appointment.text("ExhID")));
}

void ApptDetailSub::initComplete()
{
    model().getUserApptDetails(state().myRegID, m_meetingID).then(this, [this](const Rows& appointments) {
        // Without an answer row, value(0) gives an empty Row instead of failing.
        m_appointment = appointments.value(0);
        setPhase(appointments.isEmpty() ? Phase::Missing : Phase::Shown);
    });
}
