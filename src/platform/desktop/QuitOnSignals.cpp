#include "platform/desktop/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

namespace {

/// A signal handler must not call Qt, so it wakes the event loop through this.
int wakeUp = -1;

} // namespace

void quitOnSignals()
{
    wakeUp = eventfd(0, EFD_CLOEXEC);
    if (wakeUp < 0)
        return;

    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = [](int) { eventfd_write(wakeUp, 1); };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}
