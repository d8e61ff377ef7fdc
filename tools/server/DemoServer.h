#pragma once

#include "remote/RemoteTaskObject.h"
#include "server/DemoAccount.h"
#include "server/ServerState.h"
#include "server/ShowService.h"

#include <QTemporaryDir>

#include <chrono>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GatewayRequest;
class HttpListener;
struct HttpExchange;
struct HttpReply;

struct DemoServerOptions
{
    /// 0 takes a free port.
    quint16 port = 0;
    /// If empty, the state is the server's own and goes with it.
    QString stateDir;
    /// The pictures and pages, laid out as the paths of their addresses. If empty, those that the build made.
    QString siteDir;
    QString email = DemoAccount::Email;
    QString password = DemoAccount::Password;
    /// How long each call waits before it is taken up, as over a slow network.
    std::chrono::milliseconds callDelay{0};
};

/// A stand-in for the show server on the loopback interface, run by the event loop of its thread.
class DemoServer
{
public:
    enum class Fault {
        None,
        /// Answers a call with a fault, and a request for a file with status 503.
        Refuse,
        /// Holds the request, untouched, until release().
        Stall,
        /// Closes the connection and does nothing.
        Drop,
        /// Carries the call out, but closes the connection in place of the reply.
        LoseReply,
        /// Answers with a hotel network's page.
        Garbage,
    };

    /// A visitor's planner. The rows have the columns of the device's tables, as texts.
    struct Planner
    {
        Rows exhibitors;
        Rows sessions;
        Rows meetings;
        Rows events;
    };

    /// The target of a fault that strikes all the show's pictures.
    static inline const QString Pictures = "/zel_shared/";

    /// Listens at once. Throws std::runtime_error if it cannot, or cannot open its state.
    explicit DemoServer(const DemoServerOptions& options = {});
    ~DemoServer();

    /// The root address, without a trailing slash.
    QString url() const;

    /// From now on \a fault strikes the \a target: an operation, or any piece of a file's path, or everything
    /// if it is empty. The latest setting that fits a request holds. The opening ping is always answered.
    void setFault(Fault fault, const QString& target = {});
    /// Ends all stalling, and answers the held requests whose clients still wait.
    void release();
    /// Answers \a operation with \a result without carrying it out; std::nullopt ends that.
    void setResult(const QString& operation, const std::optional<QVariant>& result);

    /// Adds change rows for every device. A reply has one row more, which moves the data date.
    void queueChanges(const QList<ChangeRow>& changes) { m_state.publish(changes); }
    /// Dates a hall's picture, such as "B.png", in place of the time of its file.
    void setHallPictureDate(const QString& fileName, const QDateTime& date);

    /// Calls and requests for files are recorded as they arrive, struck by a fault or not, unless this ends
    /// it.
    void setRecording(bool recording) { m_isRecording = recording; }
    /// The calls of one \a operation, or all. A password is recorded as an empty text.
    QList<RemoteTaskObject> calls(const QString& operation = {}) const;
    const QStringList& requestedPaths() const { return m_requestedPaths; }

    Planner planner(const QString& regID);
    ServerState& state() { return m_state; }

private:
    void handle(const HttpExchange& exchange);
    void handleCall(const HttpExchange& exchange);
    void answer(const HttpExchange& exchange, const QString& subject, const HttpReply& refusal,
                const std::function<HttpReply()>& carryOut);
    HttpReply invoke(const GatewayRequest& request);
    Fault faultFor(const QString& subject) const;

    std::optional<QTemporaryDir> m_ownStateDir;
    QDir m_site;
    ServerState m_state;
    ShowService m_service;

    QList<std::pair<QString, Fault>> m_faults;
    QMap<QString, QVariant> m_results;
    std::vector<std::function<void()>> m_stalled;

    bool m_isRecording = true;
    QList<RemoteTaskObject> m_calls;
    QStringList m_requestedPaths;

    const std::chrono::milliseconds m_callDelay;
    std::unique_ptr<HttpListener> m_listener;
    quint16 m_port;
};
