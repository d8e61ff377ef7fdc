/*
 * Shows one personal event, keeps it up to date after edits, and deletes it once the visitor has
 * confirmed. Reads are started on opening, when the edit form leaves and when the model reports an
 * update, and they share one handler. The phase decides whether their answers still count.
 */
#include "card/planner/PersonalEventDetail.h"

#include "card/common/OutcomeDialogs.h"
#include "card/planner/PersonalEventPop.h"
#include "card/planner/PlannerRows.h"
#include "models/DBModel.h"
#include "platform/Platform.h"

PersonalEventDetail::PersonalEventDetail(const QString& title, QString eventID, Services& services)
    : BaseMainCard({.title = title, .bgColor = White}, services)
    , m_eventID(std::move(eventID))
{}

QString PersonalEventDetail::date() const
{
    return dateLineOf(m_event);
}

void PersonalEventDetail::edit()
{
    open(std::make_unique<PersonalEventPop>("Edit Event", m_eventID, services()),
         {.leaving = [this] { read(); }});
}

void PersonalEventDetail::askToDelete()
{
    services().platform.dialogs.ask(
        {"Delete Confirmation", "Are you sure you want to delete this event?", {"No", "Yes"}}, this,
        [this] { remove(); });
}

void PersonalEventDetail::initComplete()
{
    read();
    // The server can accept an edit after its form has been closed.
    model().addEventListener(DBModel::UPDATE_PERSONAL_EVENT, this, [this](const Rows&) { read(); });
}

void PersonalEventDetail::read()
{
    model().getUserEventDetails(m_eventID).then(this, [this](const Rows& events) {
        // Deleting and Deleted come after Shown. A late read must not turn them back into Shown or
        // Missing.
        if (m_phase > Phase::Shown)
            return;
        m_event = events.value(0);
        // The first answer arrives in Reading and keeps the title given by the opener; later ones
        // take over an edited subject.
        if (m_phase == Phase::Shown && !events.isEmpty())
            setPageTitle(subject());
        setPhase(events.isEmpty() ? Phase::Missing : Phase::Shown);
    });
}

void PersonalEventDetail::remove()
{
    // Turns away a second confirmation while a deletion is running or done.
    if (m_phase != Phase::Shown)
        return;

    setPhase(Phase::Deleting);
    removeEvent(m_eventID, services()).then(m_deleting.renew(), [this](bool isRemoved) {
        setPhase(isRemoved ? Phase::Deleted : Phase::Shown);
        if (isRemoved) {
            tellSuccess("Personal event deleted successfully.", services(), this,
                        [this] { backButtonTriggeredHandler(); });
        } else {
            tellConnectionError(services());
        }
    });
}

void PersonalEventDetail::setPhase(Phase phase)
{
    // Signals even when the phase stays the same, because a repeated read can change the texts
    // while the card remains in Shown.
    m_phase = phase;
    emit changed();
}
