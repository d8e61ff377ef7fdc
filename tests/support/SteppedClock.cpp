#include "support/SteppedClock.h"

#include "platform/TimedFade.h"

#include <QCoreApplication>

SteppedClock::SteppedClock()
{
    install();
    TimedFade::setClock([this] { return m_now; });

    // While only timers are waiting, Qt would stop the driver and go by the wall clock.
    m_keepRunning.setStartValue(0);
    m_keepRunning.setEndValue(1);
    m_keepRunning.setLoopCount(-1);
    m_keepRunning.start();
    QCoreApplication::processEvents();
}

SteppedClock::~SteppedClock()
{
    m_keepRunning.stop();
    QCoreApplication::processEvents();
    TimedFade::setClock({});
    uninstall();
}

void SteppedClock::step(int milliseconds)
{
    // An animation joins the clock by a posted event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_now += milliseconds;
    advance();
}
