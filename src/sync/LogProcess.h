#pragma once

#include <QObject>

class DBModel;
class RemotingQueue;
struct AppState;

/// Records what the visitor does and sends the log to the show server.
class LogProcess : public QObject
{
    Q_OBJECT

public:
    LogProcess(DBModel& model, RemotingQueue& remote, const AppState& state);

    /// Records one action and uploads the whole log, unless an upload is outstanding.
    void insertLogItem(const QString& userAction, const QString& actionValue, const QString& altValue,
                       const QString& actionDate);

private:
    void upload();

    DBModel& m_model;
    RemotingQueue& m_remote;
    const AppState& m_state;
    bool m_isUploading = false;
};
