#pragma once

#include "server/DemoServer.h"

#include <QProcess>

#include <chrono>

/// One run of the real program against a server of its own, watched from outside.
class GuideProcess
{
public:
    /// How far a first start and its synchronisation have come.
    enum class Phase { Starting, Copying, Opening, Downloading, Applying, Finishing };

    /// Starts the program that lies beside \a package.
    GuideProcess(const QDir& package, const QDir& storage, const QString& serverState);
    ~GuideProcess();

    /// Serves the program until \a condition holds, looking often enough not to miss a phase.
    /// False if the program ends or takes too long.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition);
    [[nodiscard]] bool runFor(std::chrono::nanoseconds duration);

    Phase phase() const;
    /// Whether it has told the server that it is up to date.
    bool hasSynchronised() const;

    /// Sends SIGKILL, and gives the phase in which it struck.
    Phase kill();
    QByteArray complaints() { return m_process.readAllStandardError(); }

private:
    bool holdsOpen(const QFileInfo& file) const;

    const QString m_original;
    const QString m_copy;
    DemoServer m_server;
    QProcess m_process;
};
