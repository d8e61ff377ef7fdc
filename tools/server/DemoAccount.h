#pragma once

#include <QString>

/// The one visitor whom the demo server knows.
namespace DemoAccount {

inline const QString RegID = "4711";
inline const QString FirstName = "Robin";
inline const QString LastName = "Marlowe";

// Their values come from cmake/Settings.cmake.
extern const QString Email;
extern const QString Password;

} // namespace DemoAccount
