/*
 * Runs a BackgroundWorker on its own thread and matches its answers to the requests that wait for
 * them. Commands leave by the signal mainToWorker, and results come back to receive(). Requests
 * wait in m_waiting under their address, which the answer repeats as rawAsset.
 */
#include "pictures/WorkerLink.h"

#include "globals/AppConfig.h"
#include "pictures/BackgroundWorker.h"
#include "platform/Platform.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcWorker, "guide.worker", QtWarningMsg)

} // namespace

WorkerLink::~WorkerLink()
{
    // A QThread must not be destroyed while it runs, so the event loop is told to end and then
    // waited for.
    m_thread.quit();
    m_thread.wait();
}

void WorkerLink::start(const Platform& platform)
{
    if (!platform.device.supportsWorkers()) {
        qCDebug(lcWorker) << "[Worker] Not Supported";
        return;
    }

    auto* worker = new BackgroundWorker;
    worker->moveToThread(&m_thread);
    connect(this, &WorkerLink::mainToWorker, worker, &BackgroundWorker::receive);
    connect(worker, &BackgroundWorker::workerToMain, this, &WorkerLink::receive);
    connect(&m_thread, &QThread::started, worker, &BackgroundWorker::start);
    // The worker has no parent, so this is what deletes it, on its own thread.
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);

    const WorkerConfiguration configuration{.is_android = platform.device.isAndroid(),
                                            .is_ios = platform.device.isIOS(),
                                            .is_prod = AppConfig::isProduction(platform.files.package())};
    // The worker lives on the new thread and is connected first, so its start() has run before
    // this is posted to the main thread. The configuration is captured by value because start()
    // has returned by then.
    connect(&m_thread, &QThread::started, this, [this, configuration] {
        qCDebug(lcWorker) << "[Worker] running";
        emit mainToWorker(configuration);
        m_isConfigured = true;
    });

    m_thread.setObjectName("worker");
    m_thread.start();
}

void WorkerLink::setDeactivated(bool isDeactivated)
{
    emit mainToWorker(ActivationChange{isDeactivated});
}

void WorkerLink::enable()
{
    m_enabled = true;
    qCDebug(lcWorker) << "[Worker] Enabled";
}

Request<QVariant> WorkerLink::loadAsset(const QString& address)
{
    const Responder<QVariant> responder;
    if (m_isConfigured) {
        m_waiting[address].append(responder);
        // Sent for every request, even if the address is already waited for. The first answer
        // serves all that wait, and a later one may find none.
        emit mainToWorker(AssetRequest{address});
    }
    return responder.request();
}

void WorkerLink::receive(const WorkerResult& message)
{
    if (const auto* result = std::get_if<AssetResult>(&message)) {
        // Taken out before answering, so that a new request for the same address starts a list of
        // its own.
        for (const Responder<QVariant>& responder : m_waiting.take(result->rawAsset))
            responder.answer(result->asset);
    } else {
        qCDebug(lcWorker) << std::get<QString>(message);
    }
}
