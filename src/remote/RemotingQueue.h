#pragma once

#include "globals/EventDispatcher.h"
#include "globals/Request.h"
#include "models/Row.h"
#include "remote/RemoteTaskObject.h"
#include "remote/RemotingEvent.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <deque>
#include <optional>

class AmfChannel;
struct AppState;
struct Platform;

/// The client of the show server: sends calls one at a time, in the order asked, and reports each outcome.
///
/// Without a network a call has failed by the time its method returns. Identifiers are given as texts and
/// sent as numbers where the server expects them so.
class RemotingQueue : public QObject, public EventDispatcher<RemotingEvent>
{
    Q_OBJECT

public:
    using Call = Request<RemotingEvent>;

    RemotingQueue(Platform& platform, const AppState& state);
    ~RemotingQueue() override;

    /// The show server's root address.
    const QString url;
    const QString showID;
    /// The name of the show's database on the server.
    const QString showDB;

    Call UserLogin(const QString& email, const QString& password);
    Call GetUserInfo(const QString& regid);

    Call AddExhVelto(const QString& regID, const QString& exhID);
    Call RemoveExhVelto(const QString& regID, const QString& exhID);
    Call AddSessionItem(const QString& regID, const QString& schedID);
    Call RemoveSessionItem(const QString& regID, const QString& schedID);
    Call UpdateAgendaNotes(const QString& regID, const QString& exhID, const QString& notes);
    Call MarkVisited(const QString& regID, const QString& exhID, bool markVisited);

    Call AddUserEvent(const QString& subject, const QString& eventDate, const QString& startTime,
                      const QString& endTime, const std::optional<QString>& description = {});
    Call UpdateUserEvent(const QString& eventID, const QString& subject, const QString& eventDate,
                         const QString& startTime, const QString& endTime,
                         const std::optional<QString>& description = {});
    Call RemoveUserEvent(const QString& eventID);

    /// Makes one call for each answer, from its "questionID", "scheduleID" and "text".
    QList<Call> SubmitSurveyAnswers(const Rows& answers);
    Call sendLogItems(const QString& deviceID, const Rows& logArray);

    Call SQLiteDeviceDataPush(const QString& deviceID, const QString& callingKey, const QString& appSyncDate);
    Call MarkDeviceSyncComplete(const QString& deviceID);
    Call GetShowHallBGImageModDates();

    Call addToList(RemoteTaskObject task);
    /// Whether every call has been answered.
    bool isIdle() const { return m_taskList.empty(); }

    /// How long a call may go without a byte moving before it fails.
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

private:
    struct Entry
    {
        RemoteTaskObject task;
        Responder<RemotingEvent> responder;
    };

    void execute();
    std::optional<QString> obstacleTo(const RemoteTaskObject& task) const;
    void resultHandler(const QVariant& result);
    void faultHandler(const QVariantMap& fault);
    [[nodiscard]] bool finishHead(const RemotingEvent& event);
    AmfChannel& channel();
    QString osDescription() const;

    Platform& m_platform;
    const AppState& m_state;
    std::chrono::milliseconds m_transferTimeout = std::chrono::seconds(30);
    /// The head is the call in flight.
    std::deque<Entry> m_taskList;

    /// Setting up TLS and decoding a long reply take too long for the thread that draws.
    QThread m_thread;
    AmfChannel* m_channel = nullptr;
};
