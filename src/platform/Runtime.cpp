#include "platform/Runtime.h"

#include <QCoreApplication>

#include <unistd.h>

void prepareRuntime()
{
    // The guide does its own scaling, from the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    // The web engine is loaded on first use, too late for it to ask for this itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Its sandbox refuses to start for the superuser.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // The other media backend has no H.264 decoder unless further packages are installed.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}
