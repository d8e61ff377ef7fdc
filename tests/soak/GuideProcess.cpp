/*
 * Runs the program as a child process and infers its progress from its files, its open descriptors
 * and the calls that the server has received. The server lives in this process and depends on its
 * events, so waiting goes through runUntil(), which keeps them moving.
 */
#include "soak/GuideProcess.h"

#include "globals/AppConfig.h"
#include "remote/RemotingEvent.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <csignal>

using namespace std::chrono_literals;

GuideProcess::GuideProcess(const QDir& package, const QDir& storage, const QString& serverState)
    : m_original(package.filePath(AppConfig::stagingDatabase))
    , m_copy(storage.filePath(AppConfig::stagingDatabase))
    , m_server({.stateDir = serverState})
{
    m_process.start(package.filePath("../show-guide"),
                    {"--screen", "320x568", "--storage", storage.path(), "--server", m_server.url()});
    m_process.waitForStarted();
}

GuideProcess::~GuideProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool GuideProcess::runUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(60s);
    while (!condition()) {
        // Tested after the condition, so a program that meets it and then ends still counts as a
        // success.
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            return false;
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone, so without this objects released by
        // deleteLater() would pile up during the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

bool GuideProcess::runFor(std::chrono::nanoseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    return runUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

GuideProcess::Phase GuideProcess::phase() const
{
    // Asked from the earliest phase to the latest. Until the copy exists, an open original is the
    // sign that copying has begun.
    if (!QFile::exists(m_copy))
        return holdsOpen(QFileInfo(m_original)) ? Phase::Copying : Phase::Starting;
    if (m_server.calls(RemotingEvent::SQLiteDeviceDataPush).isEmpty())
        return Phase::Opening;
    if (QFile::exists(m_copy + "-journal") && !hasSynchronised())
        return Phase::Applying;
    // A copy larger than the original has taken in the changes.
    return QFileInfo(m_copy).size() > QFileInfo(m_original).size() ? Phase::Finishing : Phase::Downloading;
}

bool GuideProcess::hasSynchronised() const
{
    return !m_server.calls(RemotingEvent::MarkDeviceSyncComplete).isEmpty();
}

GuideProcess::Phase GuideProcess::kill()
{
    // Stopped first, so that it can be seen as the kill finds it.
    if (const auto id = pid_t(m_process.processId()))
        ::kill(id, SIGSTOP);
    // Read while the process stands still; SIGKILL ends a stopped process too.
    const Phase struck = phase();
    m_process.kill();
    m_process.waitForFinished();
    return struck;
}

bool GuideProcess::holdsOpen(const QFileInfo& file) const
{
    // Each entry there is a link to what the process has open, hence the comparison with the
    // canonical path.
    const QDir descriptors(QString("/proc/%1/fd").arg(m_process.processId()));
    return std::ranges::any_of(descriptors.entryInfoList(QDir::Files),
                               [path = file.canonicalFilePath()](const QFileInfo& descriptor) {
                                   return descriptor.symLinkTarget() == path;
                               });
}
