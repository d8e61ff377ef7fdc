#include "platform/Runtime.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QThreadPool>

#include <atomic>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void prepareRuntime()
{
    // The guide does its own scaling, from the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    // The skins and icons fit into this. Left alone, the scene graph's atlas would be larger than the screen.
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "512");

#ifdef __GLIBC__
    // Left alone, this limit rises to the size of the largest picture, and dropped pictures stay resident.
    // It is still above the list of ten thousand rows, which would otherwise be mapped anew at each key.
    mallopt(M_MMAP_THRESHOLD, 640 * 1024);
    // A search frees megabytes of rows at each key, and needs as many again at the next.
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    // Otherwise each thread would keep free memory of its own. Fewer than this, and the threads that start
    // the guide (the UI, the renderer and its rasterisers, the database, QML's loader, the picture decoders)
    // wait on one another for every allocation.
    mallopt(M_ARENA_MAX, 8);
#endif

    // No text of the guide is ever scaled, and glyphs that the font engine draws cost a software renderer far
    // less in the first frames than distance fields do.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);

    // The web engine is loaded on first use, too late for it to ask for this itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Its sandbox refuses to start for the superuser.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // It would print a page of its own settings as it starts.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    // The other media backend has no H.264 decoder unless further packages are installed.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    // By itself the allocator gives back only the top of a pool, beyond the trimming threshold: most of what
    // a closed card freed would stay resident.
    static std::atomic_flag isUnderWay;
    if (isUnderWay.test_and_set())
        return;
    QThreadPool::globalInstance()->start([] {
        malloc_trim(0);
        isUnderWay.clear();
    });
#endif
}
