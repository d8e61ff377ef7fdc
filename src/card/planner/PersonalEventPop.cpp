/*
 * Runs the form for adding or editing a personal event. An empty identifier means adding and opens
 * the form at once; otherwise the stored event is read and filled in first. Saving checks the
 * entry, sends it and then either closes the form after a message or opens it again for another
 * try.
 */
#include "card/planner/PersonalEventPop.h"

#include "card/common/OutcomeDialogs.h"
#include "models/DBModel.h"

PersonalEventPop::PersonalEventPop(const QString& title, QString eventID, Services& services,
                                   bool uses24HourTime)
    : BaseMainCard({.title = title, .type = Type::Pop, .bgColor = PopGrey, .bgTexture = "bg-card-image1"},
                   services)
    , m_eventID(std::move(eventID))
    , m_uses24HourTime(uses24HourTime)
    , m_day(Choice::showDays("Select Date"))
    , m_start(uses24HourTime)
    , m_end(uses24HourTime)
{}

void PersonalEventPop::save(const QString& subject, const QString& description)
{
    // Saving changes the phase at once, so a second tap is ignored and cannot add the event twice.
    if (m_phase != Phase::Open || !isTopCard())
        return;

    const EventEntry entry{subject, m_day.value(), m_start.time(), m_end.time(), description};
    m_error = firstError(entry, m_uses24HourTime);
    // Also sent when the check finds nothing, which clears an earlier message.
    emit errorChanged();
    if (!m_error.isEmpty())
        return;

    setPhase(Phase::Saving);
    const PersonalEvent event = eventOf(entry);
    (isEditing() ? updateEvent(m_eventID, event, services()) : addEvent(event, services()))
        .then(m_saving.renew(), std::bind_front(&PersonalEventPop::saveHandler, this));
}

void PersonalEventPop::init()
{
    if (!isEditing()) {
        setPhase(Phase::Open);
        return;
    }
    model().getPersonalEvent(m_eventID).then(this, [this](const Rows& events) {
        // Filled in before the phase changes, as the form shows from Open on. With no event the
        // row is empty and the phase becomes Missing.
        fillIn(events.value(0));
        setPhase(events.isEmpty() ? Phase::Missing : Phase::Open);
    });
}

void PersonalEventPop::fillIn(const Row& event)
{
    // A day that is not on offer falls back to "Select Date", so saving then asks for a date.
    m_day.setValue(event.text("EventDate"));
    m_start.setTime(pickedTimeOf(event.text("StartTime"), m_uses24HourTime));
    m_end.setTime(pickedTimeOf(event.text("EndTime"), m_uses24HourTime));
    m_subject = event.text("Subject");
    m_description = event.text("Description");
    emit textsChanged();
}

void PersonalEventPop::saveHandler(bool isSaved)
{
    // After a failure the phase is Open again, which lets save() run once more.
    setPhase(isSaved ? Phase::Saved : Phase::Open);
    if (!isSaved) {
        tellConnectionError(services());
        return;
    }
    const QString message = "Personal event %1. This may take a few moments to appear in planner.";
    tellSuccess(message.arg(isEditing() ? "updated" : "added"), services(), this,
                [this] { closeButtonTriggeredHandler(); });
}

void PersonalEventPop::setPhase(Phase phase)
{
    m_phase = phase;
    emit phaseChanged();
}
