/*
 * Gives the device's time, or the fixed time while one is set.
 */
#include "globals/Clock.h"

namespace {

std::optional<QDateTime> fixedTime;

} // namespace

QDateTime Clock::now()
{
    return fixedTime ? *fixedTime : QDateTime::currentDateTime();
}

void Clock::setFixedTime(std::optional<QDateTime> time)
{
    fixedTime = std::move(time);
}
