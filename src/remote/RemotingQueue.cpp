/*
 * Turns each request to the show server into an operation name with positional arguments and
 * queues it with a responder. addToList() starts execute() when the queue was empty; execute()
 * hands the head to an AmfChannel on a worker thread, whose result or fault signal comes back to
 * this object's thread. finishHead() then tells the listeners and the caller and removes the head,
 * after which the handler calls execute() for the next one. The head stays in m_taskList until its
 * outcome is reported, so at most one call is in flight.
 */
#include "remote/RemotingQueue.h"

#include "globals/AppConfig.h"
#include "globals/AppState.h"
#include "platform/Platform.h"
#include "remote/AmfChannel.h"
#include "remote/RemoteOperation.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcRemote, "guide.remote", QtWarningMsg)

const QString GatewayPath = "/flex2gateway/";
/// The server component that implements every operation.
const QString Cfc = "flexremoting.mobileapp_v1_2";

/// Zero for an empty text, and not a number for one that is none.
QVariant numberOf(const QString& text)
{
    // Whole numbers are tried first, so "12" gives the integer 12 and "1.5" the double 1.5. A
    // failed toLongLong() returns 0, which is what an empty text yields; "abc" ends as NaN.
    bool ok = false;
    if (const qlonglong whole = text.toLongLong(&ok); ok || text.isEmpty())
        return whole;
    const double number = text.toDouble(&ok);
    return ok ? number : qQNaN();
}

QVariant valueOf(const std::optional<QString>& text)
{
    // An absent text becomes an invalid QVariant, which stays distinct from a text that is present
    // but empty.
    return text ? QVariant(*text) : QVariant();
}

} // namespace

// showDB is built from showID, so showID must stay declared before it in the class. The address is
// copied here, while the platform and the state are kept by reference and must outlive the queue.
RemotingQueue::RemotingQueue(Platform& platform, const AppState& state)
    : url(state.myAppServer)
    , showID(AppConfig::ShowID)
    , showDB("ZEL_" + showID)
    , m_platform(platform)
    , m_state(state)
{}

RemotingQueue::~RemotingQueue()
{
    // The worker must have ended before m_thread is destroyed. Its end also deletes the channel,
    // through the connection made in channel(). If no call was ever sent, the thread never started
    // and both lines return at once.
    m_thread.quit();
    m_thread.wait();
}

RemotingQueue::Call RemotingQueue::UserLogin(const QString& email, const QString& password)
{
    return addToList({RemotingEvent::UserLogin, {showDB, email, password, true, showID}});
}

RemotingQueue::Call RemotingQueue::GetUserInfo(const QString& regid)
{
    return addToList({RemotingEvent::GetUserInfo, {showDB, regid}});
}

RemotingQueue::Call RemotingQueue::AddExhVelto(const QString& regID, const QString& exhID)
{
    return addToList({RemotingEvent::AddExhibitorToVelto, {showID, showDB, numberOf(regID), exhID}});
}

RemotingQueue::Call RemotingQueue::RemoveExhVelto(const QString& regID, const QString& exhID)
{
    return addToList({RemotingEvent::RemoveExhibitorFromVelto, {showID, showDB, numberOf(regID), exhID}});
}

RemotingQueue::Call RemotingQueue::AddSessionItem(const QString& regID, const QString& schedID)
{
    return addToList({RemotingEvent::AddSessionItem, {showDB, numberOf(regID), numberOf(schedID)}});
}

RemotingQueue::Call RemotingQueue::RemoveSessionItem(const QString& regID, const QString& schedID)
{
    return addToList({RemotingEvent::RemoveSessionItem, {showDB, numberOf(regID), schedID}});
}

RemotingQueue::Call RemotingQueue::UpdateAgendaNotes(const QString& regID, const QString& exhID,
                                                     const QString& notes)
{
    // The exhibitor comes before the registration here, the other way round from AddExhVelto() and
    // RemoveExhVelto().
    return addToList({RemotingEvent::UpdateAgendaNotes, {showID, showDB, exhID, numberOf(regID), notes}});
}

RemotingQueue::Call RemotingQueue::MarkVisited(const QString& regID, const QString& exhID, bool markVisited)
{
    return addToList({RemotingEvent::MarkVisited,
                      {showID, showDB, numberOf(regID), exhID, markVisited ? "true" : "false"}});
}

RemotingQueue::Call RemotingQueue::AddUserEvent(const QString& subject, const QString& eventDate,
                                                const QString& startTime, const QString& endTime,
                                                const std::optional<QString>& description)
{
    return addToList({RemotingEvent::AddUserEvent,
                      {showID, showDB, m_state.myRegID, subject, eventDate, startTime, endTime,
                       m_state.myDeviceID, osDescription(), valueOf(description)}});
}

RemotingQueue::Call RemotingQueue::UpdateUserEvent(const QString& eventID, const QString& subject,
                                                   const QString& eventDate, const QString& startTime,
                                                   const QString& endTime,
                                                   const std::optional<QString>& description)
{
    // The date comes before the subject, unlike in AddUserEvent(). Arguments carry no names, so
    // their order is all that tells them apart.
    return addToList({RemotingEvent::UpdateUserEvent,
                      {showID, showDB, eventID, m_state.myRegID, eventDate, subject, startTime, endTime,
                       valueOf(description)}});
}

RemotingQueue::Call RemotingQueue::RemoveUserEvent(const QString& eventID)
{
    return addToList({RemotingEvent::RemoveUserEvent,
                      {showID, showDB, eventID, m_state.myRegID, m_state.myDeviceID, osDescription()}});
}

QList<RemotingQueue::Call> RemotingQueue::SubmitSurveyAnswers(const Rows& answers)
{
    QList<Call> calls;
    for (const Row& answer : answers) {
        calls.append(addToList({RemoteOperation::AddSessionSurveyResponses,
                                {showID, m_state.myRegID, answer.text("questionID"),
                                 answer.text("scheduleID"), answer.text("text")}}));
    }
    return calls;
}

RemotingQueue::Call RemotingQueue::sendLogItems(const QString& deviceID, const Rows& logArray)
{
    QVariantList records;
    for (const Row& row : logArray)
        records.append(row.toMap());
    return addToList({RemotingEvent::InstalledAppInsertLogItem, {showID, deviceID, records}});
}

RemotingQueue::Call RemotingQueue::SQLiteDeviceDataPush(const QString& deviceID, const QString& callingKey,
                                                        const QString& appSyncDate)
{
    return addToList(
        {RemotingEvent::SQLiteDeviceDataPush, {showDB, deviceID, callingKey, osDescription(), appSyncDate}});
}

RemotingQueue::Call RemotingQueue::MarkDeviceSyncComplete(const QString& deviceID)
{
    return addToList({RemotingEvent::MarkDeviceSyncComplete, {showDB, deviceID}});
}

RemotingQueue::Call RemotingQueue::GetShowHallBGImageModDates()
{
    return addToList({RemotingEvent::getShowHallBGImageModDates, {m_state.myAppDir, showID}});
}

RemotingQueue::Call RemotingQueue::addToList(RemoteTaskObject task)
{
    // The local responder can still give out the request after execute(), which may already have
    // failed the call and removed its entry.
    const Responder<RemotingEvent> responder;
    m_taskList.push_back({std::move(task), responder});
    // A size above one means that a call is in flight or that finishHead() is running further up
    // the stack; either way the new call is reached later, without a nested execute().
    if (m_taskList.size() == 1)
        execute();
    return responder.request();
}

/// Sends the first call that can be sent, and fails those before it.
void RemotingQueue::execute()
{
    while (!m_taskList.empty()) {
        const RemoteTaskObject& task = m_taskList.front().task;
        const std::optional<QString> obstacle = obstacleTo(task);
        if (!obstacle) {
            AmfChannel* target = &channel();
            // The channel lives on another thread, so the lambda is queued there rather than run
            // here. It holds copies of the task and the timeout, so that it reads none of the
            // queue's members.
            QMetaObject::invokeMethod(
                target, [target, task, timeout = m_transferTimeout] { target->call(task, timeout); });
            return;
        }
        // A failed call makes room for the next at once: with three calls waiting and no network,
        // all three fail in this loop.
        if (!finishHead({RemotingEvent::Error, *obstacle}))
            return;
    }
}

std::optional<QString> RemotingQueue::obstacleTo(const RemoteTaskObject& task) const
{
    const Reachability& reachability = m_platform.reachability;
    if (reachability.isSupported() && !reachability.isReachable(QUrl(url)))
        return "Network not reachable";
    // resultHandler() relies on this check when it dereferences find() without testing for null.
    if (!RemoteOperation::find(task.service))
        return task.service + ": no service matches";
    return std::nullopt;
}

void RemotingQueue::resultHandler(const QVariant& result)
{
    const RemoteOperation& operation = *RemoteOperation::find(m_taskList.front().task.service);
    const bool asText = operation.result == RemoteOperation::Result::AsText;
    if (finishHead({operation.replyType, asText ? textForm(result) : result}))
        execute();
}

void RemotingQueue::faultHandler(const QVariantMap& fault)
{
    if (finishHead({RemotingEvent::Error, fault}))
        execute();
}

/// Reports the head's outcome and removes it. False if a listener has destroyed the queue.
bool RemotingQueue::finishHead(const RemotingEvent& event)
{
    qCDebug(lcRemote) << m_taskList.front().task.service << "ended in" << event.type;

    // The call stays the head meanwhile, so that what the listeners ask for waits its turn.
    const QPointer self(this);
    // Copied out because a listener may destroy the queue, and the entry with it, before the
    // answer is given.
    const Responder<RemotingEvent> responder = m_taskList.front().responder;
    dispatchEvent(event.type, event);
    responder.answer(event);
    if (!self)
        return false;
    m_taskList.pop_front();
    return true;
}

AmfChannel& RemotingQueue::channel()
{
    if (!m_channel) {
        m_channel = new AmfChannel(url + GatewayPath, Cfc);
        // Only an object without a parent can be moved, so the thread's finished signal takes care
        // of deletion. The channel emits from the worker, and its signals therefore reach the
        // handlers queued, on the queue's own thread.
        m_channel->moveToThread(&m_thread);
        connect(m_channel, &AmfChannel::result, this, &RemotingQueue::resultHandler);
        connect(m_channel, &AmfChannel::fault, this, &RemotingQueue::faultHandler);
        connect(&m_thread, &QThread::finished, m_channel, &QObject::deleteLater);
        m_thread.setObjectName("remoting");
        m_thread.start();
    }
    return *m_channel;
}

QString RemotingQueue::osDescription() const
{
    return m_platform.device.osDescription();
}
