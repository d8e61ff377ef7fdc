/*
 * Compares the start of the guide with that of an empty window, each as a process of its own. run
 * starts a probe and takes its first output as the sign that a frame is shown; the line read then
 * gives the peak memory. compareStarts lays out one package and storage for all its rounds and
 * picks the field that counts.
 */
#include "bench/Figure.h"
#include "bench/LargeGuide.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

struct Start
{
    double milliseconds;
    double peakMegabytes;
};

Start run(const QString& probe, const QStringList& options)
{
    // The probes get the render loop that a visitor gets.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QSG_RENDER_LOOP");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + probe, options);
    require(process.waitForReadyRead(), "A probe showed no frame");
    // Braces are evaluated from left to right, so the clock is read before the line is.
    const Start start{millisecondsOn(timer), process.readLine().toDouble()};
    // Keeps a probe that is still closing from slowing the next one.
    process.waitForFinished();
    return start;
}

Comparison compareStarts(double Start::*figure)
{
    const QTemporaryDir package;
    const QTemporaryDir storage;
    installLargeShow(package.path(), storage.path());
    const QStringList options{"--screen",  "640x1136",     "--package", package.path(),
                              "--storage", storage.path(), "--server",  "http://127.0.0.1:1"};

    return compare(
        15, [&] { return run("guide-start", options).*figure; },
        [&] { return run("empty-window", {}).*figure; });
}

const Figure StartTime("start-time", "ms", [] { return compareStarts(&Start::milliseconds); });
const Figure StartMemory("start-memory", "MB", [] { return compareStarts(&Start::peakMegabytes); });

} // namespace
