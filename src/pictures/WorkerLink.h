#pragma once

#include "globals/Request.h"
#include "pictures/WorkerMessages.h"

#include <QHash>
#include <QObject>
#include <QThread>

struct Platform;

/// The main side's end of the background worker: starts its thread and talks to it over two one-way channels.
class WorkerLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~WorkerLink() override;

    /// Starts the worker, if the device supports one, and configures it once it runs. Called once.
    void start(const Platform& platform);
    void setDeactivated(bool isDeactivated);

    /// Whether loads are to be handed to the worker: it is configured, and the hand-off has been switched on.
    bool isReady() const { return m_isConfigured && m_enabled; }
    void enable();
    void disable() { m_enabled = false; }

    /// Answers with the asset, in the form that AssetResult tells; never, if the worker is not yet
    /// configured.
    Request<QVariant> loadAsset(const QString& address);

signals:
    void mainToWorker(const WorkerCommand& command);

private:
    void receive(const WorkerResult& message);

    QThread m_thread;
    bool m_isConfigured = false;
    bool m_enabled = false;
    QHash<QString, QList<Responder<QVariant>>> m_waiting;
};
