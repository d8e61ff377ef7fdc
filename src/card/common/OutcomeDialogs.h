#pragma once

#include <functional>

class QObject;
class QString;
struct Services;

/// What a visitor is told of a change that goes to the server first.

void tellConnectionError(Services& services);
/// Runs \a dismissed when the dialog closes, unless \a owner is gone by then.
void tellSuccess(const QString& message, Services& services, QObject* owner, std::function<void()> dismissed);
