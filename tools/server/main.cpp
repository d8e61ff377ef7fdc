/*
 * Starts a demo server from command-line options and keeps it running until the event loop ends.
 * The options are read and checked first, and one struct carries them to the server. The server's
 * address goes to the standard output once it is built. A std::runtime_error from the options or
 * from the server's constructor ends the program with a message on the standard error and a
 * failure code.
 */
#include "globals/AppConfig.h"
#include "server/DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QUrl>

#include <iostream>

namespace {

DemoServerOptions optionsFrom(const QCoreApplication& application)
{
    const QDir folder(application.applicationDirPath());
    // The default is the port that the staging URL names, or 0 when it names none.
    const QCommandLineOption port("port", "The port to listen on; 0 takes a free one.", "number",
                                  QString::number(QUrl(AppConfig::stagingServerURL).port(0)));
    const QCommandLineOption state("state", "The folder that keeps the planners.", "folder",
                                   folder.filePath("demo-state"));
    const QCommandLineOption site("site", "The folder of pictures and pages.", "folder",
                                  folder.filePath("demo-site"));
    const QCommandLineOption email("email", "The user name of the account.", "address", DemoAccount::Email);
    const QCommandLineOption delay(
        "delay", "Wait this long before taking up each call, as a slow network does.", "milliseconds", "0");
    // An argument would show in the list of processes.
    const QCommandLineOption password("password-stdin",
                                      "Read the account's password from the standard input.");

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the show server, on the loopback interface.");
    parser.addHelpOption();
    parser.addOptions({port, state, site, email, password, delay});
    // For --help or an unknown option, process() prints its text and ends the program itself.
    parser.process(application);

    bool isPort = false;
    // The flag tells a typed 0 from a failure; "70000" and "-1" do not fit 16 unsigned bits and
    // fail.
    const quint16 number = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("The port must be a number from 0 to 65535");
    bool isDelay = false;
    const uint delayMs = parser.value(delay).toUInt(&isDelay);
    if (!isDelay)
        throw std::runtime_error("The delay must be a number of milliseconds");
    // The values go by position, so their order must match the fields of DemoServerOptions.
    return {number,
            parser.value(state),
            parser.value(site),
            parser.value(email),
            parser.isSet(password) ? QTextStream(stdin).readLine() : DemoAccount::Password,
            std::chrono::milliseconds(delayMs)};
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        DemoServer server(optionsFrom(application));
        server.setRecording(false);
        // endl flushes, so a program that reads this through a pipe has the address before exec()
        // blocks.
        std::cout << "Listening on " << server.url().toStdString() << std::endl;
        return QCoreApplication::exec();
    } catch (const std::runtime_error& error) {
        std::cerr << "demo-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
