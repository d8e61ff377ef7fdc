#pragma once

#include "models/Row.h"
#include "pictures/HallBGLoader.h"

#include <QDir>
#include <QObject>

class MyAssetManager;

/// Brings the pictures of drill-down menus and text pages into an asset manager, stores those that came from
/// the server, and has the hall pictures refreshed.
class GlobalAssetManager : public QObject
{
    Q_OBJECT

public:
    enum class Group { All, Drill, Text, Hall };

    GlobalAssetManager(DBModel& model, RemotingQueue& remote, MyAssetManager& assets, const AppState& state,
                       const QDir& storage, Group group = Group::All);

    /// Called once.
    void start();

signals:
    /// The group is loaded, as far as it can be. The storing goes on by itself, also if this object is
    /// dropped.
    void loadComplete();

private:
    void loadGroup(const Request<Rows>& query, std::function<void()> next);
    void startCopyStep();

    DBModel& m_model;
    MyAssetManager& m_assets;
    const AppState& m_state;
    const QDir m_storage;
    const Group m_group;
    HallBGLoader m_hallImageLoader;
    /// The pictures that storage lacks and the server has.
    QStringList m_copyToLocalQueue;
};
