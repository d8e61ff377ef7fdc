#pragma once

#include <QFile>

#include <cstdio>
#include <cstdlib>

/// A line of the kernel's account of this process, such as "VmRSS", in megabytes.
inline double memoryFigure(const QByteArray& name)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return std::atof(text.constData() + text.indexOf(name + ':') + name.size() + 1) / 1024;
}

/// Tells whoever started this probe that its frame is on the screen, and with what peak of memory.
[[noreturn]] inline void reportFrameAndEnd()
{
    std::printf("%f\n", memoryFigure("VmHWM"));
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
