/*
 * Makes changes to personal events on the server and then repeats them in the local database. Each
 * public function pairs its remote call with a local write and hands both to writeOnceAccepted(),
 * which joins the two steps into one yes or no. The writes hold copies of the event and its
 * identifier because they run after the caller has returned; services are held by reference and
 * must still exist then.
 */
#include "card/planner/PersonalEvent.h"

#include "card/base/Services.h"
#include "globals/AppState.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"

namespace {

/// Starts the local write that follows the server's answer; nothing if that answer will not do.
using LocalWrite = std::function<std::optional<Request<Rows>>(const QString& answer)>;

// Both callbacks are bound to the model and not to a card, so closing the card does not stop the
// local write. The answer is true once that write has answered, and false if the server reports an
// error or the write declines to start.
Request<bool> writeOnceAccepted(const RemotingQueue::Call& call, DBModel& model, LocalWrite write)
{
    // The callbacks take copies of this responder, which answer the request returned below.
    const Responder<bool> outcome;
    call.then(&model, [&model, outcome, write = std::move(write)](const RemotingEvent& answer) {
        if (const auto written = answer.isError() ? std::nullopt : write(answer.text()))
            written->then(&model, [outcome] { outcome.answer(true); });
        else
            outcome.answer(false);
    });
    return outcome.request();
}

} // namespace

Request<bool> addEvent(const PersonalEvent& event, Services& services)
{
    // For a new event the server's answer is its identifier. The return type is spelled out
    // because the two returns, an empty optional and a request, would not deduce to one type.
    const auto write = [&services, event](const QString& eventID) -> std::optional<Request<Rows>> {
        // Without an identifier the event could be neither edited nor deleted.
        if (eventID.trimmed().isEmpty())
            return std::nullopt;
        return services.model.addPersonalEvent(services.state.myRegID, eventID, event.subject,
                                               event.eventDate, event.startTime, event.endTime,
                                               event.description);
    };
    return writeOnceAccepted(services.remote.AddUserEvent(event.subject, event.eventDate, event.startTime,
                                                          event.endTime, event.description),
                             services.model, write);
}

Request<bool> updateEvent(const QString& eventID, const PersonalEvent& event, Services& services)
{
    // The identifier is already known here, so the text of the server's answer is ignored.
    const auto write = [&services, eventID, event](const QString&) {
        return services.model.updatePersonalEvent(services.state.myRegID, eventID, event.subject,
                                                  event.eventDate, event.startTime, event.endTime,
                                                  event.description);
    };
    return writeOnceAccepted(services.remote.UpdateUserEvent(eventID, event.subject, event.eventDate,
                                                             event.startTime, event.endTime,
                                                             event.description),
                             services.model, write);
}

Request<bool> removeEvent(const QString& eventID, Services& services)
{
    const auto write = [&services, eventID](const QString&) {
        return services.model.removePersonalEvent(services.state.myRegID, eventID);
    };
    return writeOnceAccepted(services.remote.RemoveUserEvent(eventID), services.model, write);
}
