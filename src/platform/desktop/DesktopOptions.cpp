/*
 * Turns the command line into DesktopOptions, or into an EarlyExit with a text and a status. The
 * parser, the help text and the complaints are built from one table, so a new option needs a row
 * there and a reader. A reader stores its value before it judges it; when it returns false, the
 * half-filled options are dropped.
 */
#include "platform/desktop/DesktopOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Text that does not match captures nothing and becomes 0x0, which the lower bound of 240 refuses.
// 640x1136 passes, while 1136x640 fails because its width exceeds its height.
bool readScreen(const QString& text, DesktopOptions& options)
{
    const auto match = QRegularExpression(R"(^(\d{3,4})x(\d{3,4})$)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    options.screen = size;
    return size.width() >= 240 && size.width() <= size.height() && size.height() <= 4096;
}

bool readDpi(const QString& text, DesktopOptions& options)
{
    options.dpi = text.toInt();
    // Text that is not a whole number has become 0, which the range refuses.
    return *options.dpi >= 50 && *options.dpi <= 1000;
}

bool readStorage(const QString& text, DesktopOptions& options)
{
    options.storage = QDir(text).absolutePath();
    // Judged by the text, since an empty one would name the current folder. The folder need not
    // exist yet.
    return !text.isEmpty();
}

bool readPackage(const QString& text, DesktopOptions& options)
{
    options.package = QDir(text).absolutePath();
    return !text.isEmpty() && QDir(text).exists();
}

bool readServer(const QString& text, DesktopOptions& options)
{
    const QUrl url(text, QUrl::StrictMode);
    options.server = text.endsWith('/') ? text.chopped(1) : text;
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() && !url.hasQuery()
           && !url.hasFragment();
}

bool readNotification(const QString& text, DesktopOptions& options)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    options.notification = document.object();
    return document.isObject();
}

struct Option
{
    const char* name;
    const char* valueName;
    const char* help;
    const char* expected;
    bool (*read)(const QString&, DesktopOptions&);
};

constexpr Option Options[] = {
    {"screen", "WxH", "the screen's size in pixels", "a portrait size from 240x240 to 4096x4096", readScreen},
    {"dpi", "N", "the screen's density in dots per inch", "a whole number from 50 to 1000", readDpi},
    {"storage", "DIR", "where the guide keeps its data", "a folder", readStorage},
    {"package", "DIR", "the application package", "a folder that exists", readPackage},
    {"server", "URL", "the show server (staging packages only)", "an http or https address", readServer},
    {"notification", "JSON", "start as if opened by this push payload", "a JSON object", readNotification},
};

QString helpText()
{
    QString text = "Usage: show-guide [options]\n\n";
    for (const Option& option : Options)
        text +=
            QString("  --%1 %2").arg(option.name, option.valueName).leftJustified(24) + option.help + '\n';
    return text
           + "  --help                show this text\n\n"
             "The mouse is a finger; Ctrl-drag, and the wheel where nothing scrolls, pinch.\n"
             "Escape is the back key. F2 turns the device. Minimising the window sends the guide to the\n"
             "background. A JSON file put into the storage folder's desktop/inbox is a push notification.";
}

} // namespace

std::variant<DesktopOptions, EarlyExit> parseDesktopOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    for (const Option& option : Options)
        parser.addOption({option.name, option.help, option.valueName});

    if (!parser.parse(arguments))
        return EarlyExit{parser.errorText(), EarlyExit::UsageError};
    // Asked after parse(), so an unknown option wins over --help, but before the values are read,
    // so a bad value does not hide the help.
    if (parser.isSet("help"))
        return EarlyExit{helpText(), 0};
    if (const QStringList strays = parser.positionalArguments(); !strays.isEmpty())
        return EarlyExit{QString("Unexpected argument '%1'.").arg(strays.first()), EarlyExit::UsageError};

    DesktopOptions options;
    for (const Option& option : Options) {
        // The last value counts when an option is repeated.
        const QString value = parser.isSet(option.name) ? parser.value(option.name) : QString();
        if (parser.isSet(option.name) && !option.read(value, options)) {
            const QString complaint = "--%1 takes %2, not '%3'.";
            // One arg() call fills all three places, so a %1 inside the value stays as typed.
            // simplified() puts JSON that spans several lines on one.
            return EarlyExit{complaint.arg(option.name, option.expected, value.simplified()),
                             EarlyExit::UsageError};
        }
    }
    return options;
}
