/*
 * Turns each command that reaches the worker into a call on its loader, and sends the loader's
 * results out through the same signal as the greeting from start().
 */
#include "pictures/BackgroundWorker.h"

void BackgroundWorker::start()
{
    emit workerToMain(QString("Worker Ready"));
}

void BackgroundWorker::receive(const WorkerCommand& command)
{
    if (const auto* configuration = std::get_if<WorkerConfiguration>(&command))
        m_loader.init([this](const AssetResult& result) { emit workerToMain(result); }, *configuration);
    else if (const auto* request = std::get_if<AssetRequest>(&command))
        m_loader.loadAsset(request->assetPath);
    else
        m_loader.setDeactivated(std::get<ActivationChange>(command).deactivate);
}
