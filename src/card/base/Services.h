#pragma once

#include <QString>

class CardStack;
class DBModel;
class MyAssetManager;
class PictureStore;
class PlannerWrites;
class RemotingQueue;
class Routes;
struct AppState;
struct Platform;

/// Everything that a card works with. All of it outlives every card.
struct Services
{
    Platform& platform;
    AppState& state;
    MyAssetManager& assets;
    PictureStore& pictureStore;
    DBModel& model;
    RemotingQueue& remote;
    PlannerWrites& planner;
    CardStack& stack;
    Routes& routes;

    /// Sends an analytics event of this show, dated now.
    void track(const QString& action, const QString& label) const;
    /// Writes a row of the activity log, dated now.
    void logActivity(const QString& action, const QString& value, const QString& altValue = "") const;
    /// Tells the push service who is signed in on which device.
    void setPushTags() const;
};
