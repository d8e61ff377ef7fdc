#pragma once

#include "support/FakePlatform.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>
#include <memory>

class BaseMainCard;
class ZELMobileApp_TOLV16;
struct Services;

/// Lays out a package of the large show in \a package, and in \a storage what a signed-in visitor's earlier
/// start has left.
void installLargeShow(const QDir& package, const QDir& storage);

/// The whole guide on the large show: signed in, offline, in a phone's window and on the wall clock.
class LargeGuide
{
public:
    /// Starts it, and waits until the deck stands still.
    LargeGuide();
    ~LargeGuide();

    QQuickWindow& window() { return m_window; }
    Services& services() const;
    BaseMainCard* topCard() const;
    /// The file that the guide's database is in, for a baseline's own connection.
    QString databasePath() const;

    /// These three wait until the slides and fades are over.
    void goTo(const QString& pageID);
    void open(std::unique_ptr<BaseMainCard> card);
    void back();

    /// The topmost item with this object name, text or prompt. Throws if there is none.
    QQuickItem* item(const QString& name);

    /// Handles events as they come until \a condition holds. Throws if it never does.
    void runUntil(const std::function<bool()>& condition);
    /// Lets the guide run for a while.
    void idle(int milliseconds);
    /// Lays out, draws and presents one frame, and tells how many milliseconds that took.
    double drawFrame();
    /// The milliseconds from \a act to the first frame that is presented once \a isReady holds.
    double timeUntilShown(const std::function<void()>& act, const std::function<bool()>& isReady);

private:
    QTemporaryDir m_package;
    FakePlatform m_fakes;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<ZELMobileApp_TOLV16> m_app;
};
