#include "bench/Figure.h"
#include "platform/Runtime.h"

#include <QGuiApplication>

#include <cstdio>

/// Prints one line of JSON for each figure named, or for all. A slow result is no failure of this program.
int main(int argc, char* argv[])
{
    prepareRuntime();
    // Frames are drawn on the thread that times them.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    const QStringList known = Figure::all().keys();
    const QStringList named = QGuiApplication::arguments().mid(1);
    if (named.contains("--list")) {
        std::puts(qPrintable(known.join('\n')));
        return EXIT_SUCCESS;
    }

    int status = EXIT_SUCCESS;
    for (const QString& name : named.isEmpty() ? known : named) {
        try {
            const Figure* figure = Figure::all().value(name);
            require(figure, qPrintable("No such figure. There are: " + known.join(", ")));
            const auto [ours, baseline] = figure->measure();
            std::puts(qPrintable(QString::asprintf(
                R"({"name": "%s", "ours": %.3f, "baseline": %.3f, "unit": "%s", "ratio": %.3f})",
                qPrintable(name), ours, baseline, qPrintable(figure->unit), ours / baseline)));
            std::fflush(stdout);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), error.what());
            status = EXIT_FAILURE;
        }
    }
    return status;
}
