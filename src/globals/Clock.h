#pragma once

#include <QDateTime>

#include <optional>

/// The device's date, time and time zone. Everything in the guide asks here, so that a test can set them.
namespace Clock {

/// The time now, in the device's time zone.
QDateTime now();

/// Stops the clock at \a time, in that time's zone; without one it follows the device again.
void setFixedTime(std::optional<QDateTime> time);

} // namespace Clock
