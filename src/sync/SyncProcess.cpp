#include "sync/SyncProcess.h"

#include "globals/AppConfig.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"
#include "sync/CallsInFlight.h"
#include "sync/ChangeBatch.h"
#include "sync/PlannerChange.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcSync, "guide.sync", QtWarningMsg)

const QString ConnectionError = "Connection Error";
const QString DatabaseError = "Database Error";

/// Statements run far faster than a text can be drawn, so each look reports only the latest few.
constexpr std::chrono::milliseconds LookInterval(40);
constexpr qsizetype TextsPerLook = 5;

} // namespace

struct SyncProcess::Run : QObject
{
    explicit Run(CallsInFlight& inFlight)
        : inFlight(inFlight)
    {}

    /// What it left unanswered is the next run's to replay.
    ~Run() override
    {
        if (batch)
            batch->cancel();
        if (replaying)
            inFlight.remove(*replaying);
    }

    CallsInFlight& inFlight;
    std::optional<StoredCall> replaying;
    QString regID;
    QString dataDate;
    /// Oldest first.
    Rows storedCalls;
    qsizetype replayed = 0;
    std::shared_ptr<ChangeBatch> batch;
    qsizetype reported = 0;
    QTimer lookTimer;
};

SyncProcess::SyncProcess(DBModel& model, RemotingQueue& remote, QString deviceID, CallsInFlight& inFlight)
    : m_model(model)
    , m_remote(remote)
    , m_deviceID(std::move(deviceID))
    , m_inFlight(inFlight)
{}

SyncProcess::~SyncProcess() = default;

void SyncProcess::startSync(const QString& regID)
{
    if (m_run)
        m_nextRegID = regID != m_run->regID ? std::optional(regID) : std::nullopt;
    else if (Utility::isSyncTime())
        start(regID);
    else
        emit syncProcessFinished();
}

void SyncProcess::cancel()
{
    m_nextRegID.reset();
    stop();
}

void SyncProcess::start(const QString& regID)
{
    m_nextRegID.reset();
    m_run = std::make_unique<Run>(m_inFlight);
    m_run->regID = regID;
    if (!report("Preparing to Sync " + AppConfig::plannerLanguage + " Data..."))
        return;

    m_model.getAppDataSyncDate().then(m_run.get(), [this](const Rows& config) {
        if (config.isEmpty()) {
            stopWith(DatabaseError);
            return;
        }
        m_run->dataDate = config.first().text("AppDataSyncDate");
        readStoredCalls();
    });
}

/// Read again after each round, since a change made meanwhile may have been stored behind a replayed call,
/// and a call that was on its way may have failed since.
void SyncProcess::readStoredCalls()
{
    m_model.getRemotingQueue().then(m_run.get(), [this](Rows newestFirst) {
        newestFirst.removeIf([this](const Row& call) {
            return m_run->storedCalls.contains(call) || m_inFlight.contains(call);
        });
        std::ranges::reverse_copy(newestFirst, std::back_inserter(m_run->storedCalls));
        if (newestFirst.isEmpty())
            download();
        else
            replayNext();
    });
}

void SyncProcess::replayNext()
{
    while (m_run->replayed < m_run->storedCalls.size()) {
        const Row call = m_run->storedCalls.at(m_run->replayed++);
        if (!report("Syncing " + AppConfig::plannerLanguage
                    + QString(" Data... %1 of %2").arg(m_run->replayed).arg(m_run->storedCalls.size())))
            return;

        const auto request = resend(call);
        if (!request)
            continue;
        // A change of the same entry made meanwhile is sent behind it.
        const StoredCall sent = StoredCall::of(call);
        m_inFlight.add(sent);
        m_run->replaying = sent;
        request->then(m_run.get(), [this, sent](const RemotingEvent& reply) {
            m_run->replaying.reset();
            if (reply.isError()) {
                m_inFlight.remove(sent);
                stopWith(ConnectionError);
                return;
            }
            m_model.remotingQueueDelete(sent.functionCall, sent.functionParameters, sent.dateInserted)
                .then(this, [this, sent] { m_inFlight.remove(sent); });
            replayNext();
        });
        return;
    }
    readStoredCalls();
}

/// Nothing for a call of an unknown operation, which stays stored.
std::optional<Request<RemotingEvent>> SyncProcess::resend(const Row& call)
{
    if (const auto change = PlannerChange::fromStored(call))
        return change->sendTo(m_remote);
    if (call.text("FunctionCall") == RemotingEvent::MarkDeviceSyncComplete)
        return m_remote.MarkDeviceSyncComplete(call.text("FunctionParameters").section('|', 1));
    return std::nullopt;
}

void SyncProcess::download()
{
    if (!report("Downloading Updates..."))
        return;

    m_remote.SQLiteDeviceDataPush(m_deviceID, m_run->regID, m_run->dataDate)
        .then(m_run.get(), [this](const RemotingEvent& reply) {
            if (reply.isError())
                stopWith(ConnectionError);
            else if (reply.resultObj.typeId() != QMetaType::QVariantList)
                stopWith(DatabaseError);
            else if (reply.resultObj.toList().isEmpty())
                finish();
            else
                apply(reply.resultObj.toList());
        });
}

void SyncProcess::apply(const QVariantList& changeRows)
{
    const auto batch = std::make_shared<ChangeBatch>(changeRows);
    m_run->batch = batch;
    m_run->lookTimer.callOnTimeout(this, &SyncProcess::reportApplied);
    m_run->lookTimer.start(LookInterval);

    // As one job the transaction holds nobody else's writes, which wait behind it.
    m_model.sqlConn.run([batch](SQLite::Database& database) { return batch->applyTo(database); })
        .then(m_run.get(), [this](std::optional<bool> isCommitted) {
            m_run->lookTimer.stop();
            if (!reportApplied())
                return;
            if (isCommitted.value_or(false))
                reloadCommands();
            else
                stopWith(DatabaseError);
        });
}

bool SyncProcess::reportApplied()
{
    const qsizetype applied = m_run->batch->applied();
    m_run->reported = std::max(m_run->reported, applied - TextsPerLook);
    while (m_run->reported < applied) {
        if (!report(QString("Applying Updates... %1 of %2").arg(++m_run->reported).arg(m_run->batch->size())))
            return false;
    }
    return true;
}

void SyncProcess::reloadCommands()
{
    m_model.getCommandsQuery().then(this, [this, run = QPointer(m_run.get())] {
        // A cancel comes too late by now to keep the device from being up to date.
        if (run)
            finish();
        else
            markDeviceUpToDate();
    });
}

void SyncProcess::finish()
{
    if (m_run->regID == m_newcomer)
        m_newcomer.clear();
    stopWith("Finishing Up...");
    markDeviceUpToDate();
}

void SyncProcess::markDeviceUpToDate()
{
    m_remote.MarkDeviceSyncComplete(m_deviceID).then(this, [this](const RemotingEvent& reply) {
        if (reply.text() != "success")
            m_model.remotingQueueAdd(RemotingEvent::MarkDeviceSyncComplete,
                                     m_remote.showDB + '|' + m_deviceID);
    });
}

/// False if a listener has cancelled the run.
bool SyncProcess::report(const QString& text)
{
    const QPointer run(m_run.get());
    qCDebug(lcSync).noquote() << text;
    emit syncProgress(text);
    return !run.isNull();
}

void SyncProcess::stopWith(const QString& text)
{
    if (report(text))
        stop();
}

void SyncProcess::stop()
{
    m_run.reset();
    Utility::markLocalLastSync();
    emit syncProcessFinished();
    if (!m_run && m_nextRegID)
        start(*std::exchange(m_nextRegID, std::nullopt));
}
