/*
 * Words the outcome of a change as a dialog: a failure is only told, while a success has one
 * button and hands its callback and owner to the dialogs.
 */
#include "card/common/OutcomeDialogs.h"

#include "card/base/Services.h"
#include "platform/Platform.h"

void tellConnectionError(Services& services)
{
    services.platform.dialogs.tell(
        "Connection Error", "Could not complete action due to network connection problems. Try again later.");
}

void tellSuccess(const QString& message, Services& services, QObject* owner, std::function<void()> dismissed)
{
    services.platform.dialogs.ask({"Success!", message, {"Dismiss"}}, owner, std::move(dismissed));
}
