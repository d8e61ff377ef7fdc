#pragma once

#include "globals/Clock.h"

/// Stops the guide's clock at a time of the test's choosing, for as long as it lives.
class FakeClock
{
public:
    explicit FakeClock(const QDateTime& time) { Clock::setFixedTime(time); }
    ~FakeClock() { Clock::setFixedTime(std::nullopt); }
    Q_DISABLE_COPY_MOVE(FakeClock)

    void advance(qint64 milliseconds) { Clock::setFixedTime(Clock::now().addMSecs(milliseconds)); }
};
