#pragma once

#include <QJsonValue>
#include <QSize>
#include <QStringList>

#include <optional>
#include <variant>

/// The device that the desktop plays, as the command line describes it.
struct DesktopOptions
{
    /// Without a size, the window is a phone that fits the desktop.
    std::optional<QSize> screen;
    /// Without a density, the screen is as wide as a phone's.
    std::optional<int> dpi;
    QString storage;
    QString package;
    /// Stands in for the staging server of the build.
    QString server;
    /// The payload of the notification that the guide is opened by.
    std::optional<QJsonValue> notification;
};

/// A command line that ends the program before it starts: a request for help, or a mistake.
struct EarlyExit
{
    static constexpr int UsageError = 2;

    QString text;
    int status;
};

/// Reads \a arguments, the first of which is the program's name. Needs no application object.
std::variant<DesktopOptions, EarlyExit> parseDesktopOptions(const QStringList& arguments);
