/*
 * Parses the command line, fills in defaults, and then runs the guide in a window until the event
 * loop ends. readOptions returns either complete options or an early exit, which endWith prints
 * and turns into the exit status before the QGuiApplication is made.
 */
#include "shell/DesktopMain.h"

#include "globals/AppConfig.h"
#include "platform/Runtime.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FontConfiguration.h"
#include "platform/desktop/QuitOnSignals.h"
#include "shell/ZELMobileApp_TOLV16.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

#include <iostream>

namespace {

int endWith(const EarlyExit& exit)
{
    if (exit.status == EXIT_SUCCESS)
        std::cout << exit.text.toStdString() << '\n';
    else
        std::cerr << "show-guide: " << exit.text.toStdString() << '\n';
    return exit.status;
}

/// Reads the command line and fills in what it leaves open. This needs no display.
std::variant<DesktopOptions, EarlyExit> readOptions(int argc, char* argv[])
{
    // Only one application object may exist at a time; this one is gone when the function returns,
    // before runOnDesktop makes its own.
    const QCoreApplication application(argc, argv);
    auto result = parseDesktopOptions(QCoreApplication::arguments());
    auto* options = std::get_if<DesktopOptions>(&result);
    if (!options)
        return result;

    if (options->package.isEmpty())
        options->package = QCoreApplication::applicationDirPath() + "/package";
    // The default folder contains the application name, which is why runOnDesktop sets that first.
    if (options->storage.isEmpty())
        options->storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The package path must be filled in by now, as isProduction takes it.
    if (options->server.isEmpty())
        options->server = AppConfig::stagingServerURL;
    else if (AppConfig::isProduction(options->package))
        return EarlyExit{"A production package takes no --server.", EarlyExit::UsageError};

    // mkpath also succeeds for a folder that already exists.
    if (!QDir().mkpath(options->storage))
        return EarlyExit{QString("The storage folder '%1' cannot be made.").arg(options->storage),
                         EXIT_FAILURE};
    return result;
}

} // namespace

int runOnDesktop(int argc, char* argv[], const std::function<void(QQuickWindow&)>& watch)
{
    QCoreApplication::setApplicationName("show-guide");
    prepareRuntime();

    const auto commandLine = readOptions(argc, argv);
    if (const auto* exit = std::get_if<EarlyExit>(&commandLine))
        return endWith(*exit);
    const auto& options = std::get<DesktopOptions>(commandLine);

    readFontConfigurationAhead();
    const QGuiApplication application(argc, argv);
    quitOnSignals();
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQuickWindow window;
    window.setTitle("Show Guide");
    if (watch)
        watch(window);

    // Locals are destroyed in reverse order, so the guide goes before the platform, the window and
    // the engine that it was given.
    DesktopPlatform desktop(options, window, engine, AppConfig::SimulateMultitouch);
    const ZELMobileApp_TOLV16 guide(desktop.platform(), window, engine, options.server);
    window.show();
    return QGuiApplication::exec();
}
