#pragma once

#include "models/Row.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

class DBModel;
class PictureStore;
class RemotingQueue;
struct AppState;

/// Replaces the stored hall pictures that are newer on the server, one at a time, and records their dates.
class HallBGLoader : public QObject
{
    Q_OBJECT

public:
    HallBGLoader(DBModel& model, RemotingQueue& remote, const AppState& state, PictureStore& store);

    /// Called once. One of the two signals ends it, without a network before it returns.
    void start();

signals:
    void loadComplete();
    void loadFailed();

private:
    void fetchNext();

    DBModel& m_model;
    RemotingQueue& m_remote;
    const AppState& m_state;
    PictureStore& m_store;
    /// The halls whose pictures are still to be fetched.
    QStringList m_imageQueue;
};

/// The halls whose recorded date is before that of their picture in the server's \a modDates, in its order.
QStringList outdatedHalls(const QVariantList& modDates, const Rows& hallDates);
