#pragma once

#include "globals/Request.h"
#include "models/Row.h"
#include "pictures/HallBGLoader.h"

#include <QObject>

class MyAssetManager;
class PictureStore;

/// Brings the pictures of drill-down menus and text pages into an asset manager, storing those that come from
/// the server, and has the hall pictures refreshed.
class GlobalAssetManager : public QObject
{
    Q_OBJECT

public:
    enum class Group { All, Drill, Text, Hall };

    GlobalAssetManager(DBModel& model, RemotingQueue& remote, MyAssetManager& assets, const AppState& state,
                       PictureStore& store, Group group = Group::All);

    /// Called once.
    void start();

signals:
    /// The group is loaded, as far as it can be.
    void loadComplete();

private:
    void loadGroup(const Request<Rows>& query, std::function<void()> next);

    DBModel& m_model;
    MyAssetManager& m_assets;
    const AppState& m_state;
    PictureStore& m_store;
    const Group m_group;
    HallBGLoader m_hallImageLoader;
};
