#pragma once

#include "support/Testing.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>
#include <utility>

/// The programs as a user starts them, worked through the display's own mouse and keyboard.
///
/// The window has the top left corner of the display to itself.
struct Program : testing::Test
{
    ~Program() override;

    /// The server's address.
    QString startServer(const QStringList& options = {});
    void startGuide(const QStringList& options);
    /// Starts the guide on a screen of that size and density, against \a server, and waits for the staging
    /// server's notice, which stands white at \a notice.
    void startOn(QSize screen, int dpi, QPoint notice, const QString& server);
    /// Dismisses the notice on a phone and signs the demo account in, then waits for its planner.
    void signInOnAPhone();
    /// The exit status, or -1 for a crash or a program that does not end.
    int exitStatus();
    /// Waits until the guide's debug output of this start holds \a text.
    [[nodiscard]] bool waitForLog(const QString& text);

    /// The first column of what \a query finds in the guide's copy of the show database.
    QStringList stored(const QString& query) const;
    /// The same of the guide's stored calls.
    QStringList storedCalls(const QString& query) const;
    /// The same of the server's state.
    QStringList storedOnServer(const QString& query) const;
    /// The analytics hits written so far, one a line.
    QByteArray analytics() const;

    static void input(const QString& commands);
    /// Types \a text at the keyboard, spaces and all.
    static void type(const QString& text);
    static QColor colourAt(int x, int y);

    /// What the window shows above its foot, where the banners turn by themselves.
    QImage view() const;
    /// Waits until nothing in view has moved for a while.
    void settle() const;
    /// Clicks with the display's mouse, then waits for the guide to answer and to come to rest.
    void click(QPoint point) const;
    /// Drags with the display's mouse as a quick finger swipes: fifteen moves in about 0.3 s.
    static void swipe(QPoint from, QPoint to);
    /// Leaves the sign-in standing, with the keyboard. No window manager is there to hand that over.
    static void dismissStagingNotice();

    QTemporaryDir folder;
    QProcess server;
    QProcess guide;
    /// The guide's logging rules, as QT_LOGGING_RULES takes them.
    QString logging;
    /// For the guide's next start: files whose paths hold this text take this long for each sync.
    std::optional<std::pair<QString, int>> slowDisk;
    QByteArray guideLog;
    QSize stage{640, 1136};
};
