/*
 * Makes a demo show with its site, or a large show without one. The exit code is 2 for wrong
 * arguments, 1 for a failure and 0 for success.
 */
#include "Show.h"
#include "ShowDatabase.h"
#include "Site.h"
#include "globals/AppConfig.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    // Setting type needs a GUI application, but neither a display nor a desktop's runtime folder.
    const QTemporaryDir runtimeFolder;
    // Both variables must be set before the application is constructed, which is when Qt reads the
    // platform.
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().sliced(1);
    const bool demo = arguments.size() == 3 && arguments.first() == "demo";
    const bool large = arguments.size() == 2 && arguments.first() == "large";
    if (!demo && !large) {
        std::cerr << "Usage: make-show demo PACKAGE_FOLDER SITE_FOLDER\n"
                     "       make-show large FOLDER\n";
        return 2;
    }

    try {
        const QString& folder = arguments.at(1);
        ShowDatabase database(folder + '/' + AppConfig::stagingDatabase);
        makeShow(demo ? demoShow() : largeShow(), database, folder + "/halls");
        // The site is made from the open database. If that throws, `finish` is not reached and no
        // database is saved.
        if (demo)
            makeSite(database, arguments.at(2), folder);
        database.finish();
    } catch (const std::exception& error) {
        std::cerr << "make-show: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
