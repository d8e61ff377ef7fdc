#pragma once

#include "pictures/WorkerAssetLoader.h"
#include "pictures/WorkerMessages.h"

#include <QObject>

/// The background worker's end of its two channels, which lives on the worker's thread.
class BackgroundWorker : public QObject
{
    Q_OBJECT

public:
    void start();
    void receive(const WorkerCommand& command);

signals:
    void workerToMain(const WorkerResult& result);

private:
    WorkerAssetLoader m_loader{this};
};
