#pragma once

#include "platform/Dialogs.h"

#include <QUrl>

#include <optional>

/// The address at which a web view shows \a address: documents go through the online \a viewer.
QUrl viewableAddress(const QString& address, const QString& viewer, bool isIOS);

/// A link inside a page that asks for a telephone call or an e-mail.
struct DeviceLink
{
    Dialog question;
    QUrl target;
};

/// Recognises "scheme://telephone/number" and "scheme://email/address".
std::optional<DeviceLink> deviceLinkOf(const QUrl& link);
