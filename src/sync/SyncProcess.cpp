#include "sync/SyncProcess.h"

#include "globals/AppConfig.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"
#include "sync/ChangeBatch.h"
#include "sync/StoredCalls.h"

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
    explicit Run(StoredCalls& calls)
        : calls(calls)
    {}

    /// What it left unanswered is the next run's to replay.
    ~Run() override
    {
        if (batch)
            batch->cancel();
        if (replaying)
            calls.release(*replaying);
    }

    StoredCalls& calls;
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

SyncProcess::SyncProcess(DBModel& model, RemotingQueue& remote, QString deviceID, StoredCalls& calls)
    : m_model(model)
    , m_remote(remote)
    , m_deviceID(std::move(deviceID))
    , m_calls(calls)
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
    m_run = std::make_unique<Run>(m_calls);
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
    m_calls.getRemotingQueue().then(m_run.get(), [this](Rows newestFirst) {
        newestFirst.removeIf([this](const Row& call) {
            return m_run->storedCalls.contains(call) || m_calls.isOnItsWay(call);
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

        const StoredCall sent = StoredCall::of(call);
        const auto request = m_calls.resend(sent, m_remote);
        if (!request)
            continue;
        // A change of the same entry made meanwhile is sent behind it.
        m_calls.takeForReplay(sent);
        m_run->replaying = sent;
        request->then(m_run.get(), [this, sent](const RemotingEvent& reply) {
            m_run->replaying.reset();
            if (reply.isError()) {
                m_calls.release(sent);
                stopWith(ConnectionError);
                return;
            }
            // The next may be of the same entry, and a kill before the delete would send this one again
            // after it.
            m_calls.settle(sent, true).then(m_run.get(), [this] { replayNext(); });
        });
        return;
    }
    readStoredCalls();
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
    const Request<std::optional<bool>> applied =
        m_model.applyChanges([batch](SQLite::Database& database) { return batch->applyTo(database); });
    // The download holds only what the server had heard of when it answered.
    const Request<bool> rewritten = m_calls.rewrite(m_run->regID);
    applied.then(m_run.get(), [this, rewritten](std::optional<bool> isCommitted) {
        m_run->lookTimer.stop();
        if (!reportApplied())
            return;
        if (!isCommitted.value_or(false)) {
            stopWith(DatabaseError);
            return;
        }
        // The deck reads its pages at the end, and they are to show what was tapped last.
        rewritten.then(m_run.get(), [this] { reloadCommands(); });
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
            m_calls.storeDeviceUpToDate(m_deviceID);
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
