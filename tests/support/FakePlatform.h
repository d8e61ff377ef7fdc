/*
 * Stands in for the device with plain structs: a test sets fields to choose what the guide is
 * told, and reads others to see what the guide asked for. Nothing reaches a real device; calls are
 * recorded, ignored or answered from a field. FakePlatform builds one of each and hands them
 * together to a Platform.
 */
#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QTemporaryDir>

/// Device services that a test sets up and inspects through their public fields.

struct FakeDevice : Device
{
    QString maker = "Test Android";
    double dpi = 326;
    bool tablet = false;
    int statusBar = 0;
    bool workers = true;
    QList<QUrl> openedUrls;
    bool hasExited = false;

    QString manufacturer() const override { return maker; }
    QString osDescription() const override { return "Test OS 1.0"; }
    double screenDPI() const override { return dpi; }
    bool isTablet() const override { return tablet; }
    int statusBarHeight() const override { return statusBar; }
    bool supportsWorkers() const override { return workers; }
    void openUrl(const QUrl& url) override { openedUrls.append(url); }
    // Only notes the request: the process runs on, so a test can check the flag afterwards.
    void exitApplication() override { hasExited = true; }
};

/// The package that the build made, and an empty storage folder.
struct FakeFiles : Files
{
    FakeFiles();
    ~FakeFiles() override;

    QDir packageFolder;
    // Removed with its contents when this struct goes, after the destructor's body has waited for
    // the thread pool.
    QTemporaryDir storageFolder;
    QStringList excludedFromBackup;

    QDir package() const override { return packageFolder; }
    QDir storage() const override { return QDir(storageFolder.path()); }
    void excludeFromBackup(const QString& path) override { excludedFromBackup.append(path); }
};

// The two orientations are independent: changing how the device is held does not turn the screen
// until a test sets that too.
struct FakeStage : Stage
{
    QSize stageSize{640, 1136};
    Orientation screen = Orientation::Default;
    Orientation held = Orientation::Default;

    QSize size() const override { return stageSize; }
    Orientation orientation() const override { return screen; }
    Orientation deviceOrientation() const override { return held; }
};

// Keeps dialogs waiting until a test presses a button, so the code that asked gets its answer
// during press(), not during show().
struct FakeDialogs : Dialogs
{
    bool supported = true;
    /// The dialog on show, then those waiting behind it.
    QList<Dialog> open;

    bool isSupported() const override { return supported; }

    /// Closes the dialog on show by one of its buttons.
    void press(const QString& button);

private:
    void show(const Dialog& dialog, std::function<void(int)> closed) override;

    // Filled by show() along with the open dialogs. press() takes a closer off the list before
    // calling it, so a closer may itself show another dialog.
    QList<std::function<void(int)>> m_closers;
};

struct FakeReachability : Reachability
{
    bool supported = true;
    bool reachable = true;

    bool isSupported() const override { return supported; }
    // Gives one answer for every address.
    bool isReachable(const QUrl&) const override { return reachable; }
};

struct FakePush : Push
{
    bool supported = true;
    bool available = true;
    QMap<QString, QString> tags;

    bool isSupported() const override { return supported; }
    bool areNotificationsAvailable() const override { return available; }
    void start(const QString&, const QString&) override {}
    // Merges into what is there: a tag sent again gets its new value, and one left out of a later
    // call stays.
    void setTags(const QMap<QString, QString>& newTags) override { tags.insert(newTags); }
};

struct FakeAnalytics : Analytics
{
    bool supported = true;
    QStringList screenViews;
    /// Each event as "action: label".
    QStringList events;

    bool isSupported() const override { return supported; }
    void createTracker(const QString&) override {}
    void trackScreenView(const QString& screenName) override { screenViews.append(screenName); }
    void trackEvent(const AnalyticsEvent& hit) override { events.append(hit.action + ": " + hit.label); }
    void sendPendingHits() override {}
};

struct FakeVideoPlayer : VideoPlayer
{
    bool supported = true;
    QList<QUrl> played;

    bool isSupported() const override { return supported; }
    void play(const QUrl& address) override { played.append(address); }
};

struct FakePlatform
{
    FakeDevice device;
    FakeFiles files;
    FakeStage stage;
    FakeDialogs dialogs;
    FakeReachability reachability;
    FakePush push;
    FakeAnalytics analytics;
    FakeVideoPlayer video;

    // Must stay below the fakes: members are constructed in the order of their declaration, and
    // this one is built from all eight.
    Platform platform{device, files, stage, dialogs, reachability, push, analytics, video};
};
