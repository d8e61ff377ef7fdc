/*
 * Answers the guide's requests on the local machine and can misbehave on demand. Requests below
 * the gateway path are remote calls, which go to handleCall and on to the service, while the
 * others are answered from the site's files. Both kinds end in answer(), which looks up the fault
 * set for the call or path and decides whether the work is done and what the client gets. Stalled
 * requests wait in a list until release() takes them up again.
 */
#include "server/DemoServer.h"

#include "remote/RemotingEvent.h"
#include "server/GatewayRequest.h"
#include "server/HttpListener.h"
#include "server/Site.h"

#include <QLoggingCategory>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcCalls, "demo.calls", QtWarningMsg)

const QString GatewayPath = "/flex2gateway/";

// Works on its own copy and blanks the password instead of removing it, so the other parameters
// keep their places.
RemoteTaskObject withoutPassword(RemoteTaskObject call)
{
    constexpr int PasswordIndex = 2;
    if (call.service == RemotingEvent::UserLogin && call.params.size() > PasswordIndex)
        call.params[PasswordIndex] = QString();
    return call;
}

} // namespace

// An empty option falls back to a default, and the server makes a state folder of its own only if
// none is given. The listener reports a port of 0 when it cannot listen, which ends the
// construction with an exception.
DemoServer::DemoServer(const DemoServerOptions& options)
    : m_site(options.siteDir.isEmpty() ? GUIDE_DEMO_SITE_DIR : options.siteDir)
    , m_state(options.stateDir.isEmpty() ? m_ownStateDir.emplace().path() : options.stateDir)
    , m_service(m_state, m_site, options.email, options.password)
    , m_callDelay(options.callDelay)
    , m_listener(std::make_unique<HttpListener>([this](const HttpExchange& exchange) { handle(exchange); }))
    , m_port(m_listener->listen(QHostAddress::LocalHost, options.port))
{
    if (m_port == 0)
        throw std::runtime_error("Port " + std::to_string(options.port) + " is not available");
}

DemoServer::~DemoServer() = default;

QString DemoServer::url() const
{
    return "http://127.0.0.1:" + QString::number(m_port);
}

void DemoServer::setFault(Fault fault, const QString& target)
{
    // Put in front because faultFor() takes the first match, so the newest setting wins over older
    // ones.
    m_faults.prepend({target, fault});
}

// Stall settings are removed first, or the resumed requests would stall again. The list is emptied
// before the loop, so nothing that a resumed request does can alter the list being walked. Other
// faults stay and still apply to the resumed requests.
void DemoServer::release()
{
    m_faults.removeIf([](const auto& setting) { return setting.second == Fault::Stall; });
    for (const auto& resume : std::exchange(m_stalled, {}))
        resume();
}

// An empty optional restores the service's real answer, whereas a null QVariant inside it is a
// result in its own right.
void DemoServer::setResult(const QString& operation, const std::optional<QVariant>& result)
{
    if (result)
        m_results.insert(operation, *result);
    else
        m_results.remove(operation);
}

void DemoServer::setHallPictureDate(const QString& fileName, const QDateTime& date)
{
    m_service.setHallPictureDate(fileName, date);
}

QList<RemoteTaskObject> DemoServer::calls(const QString& operation) const
{
    QList<RemoteTaskObject> found = m_calls;
    if (!operation.isEmpty())
        found.removeIf([&operation](const RemoteTaskObject& call) { return call.service != operation; });
    return found;
}

DemoServer::Planner DemoServer::planner(const QString& regID)
{
    const auto rowsOf = [&](const QString& table) {
        // The table name is joined in because SQL allows placeholders for values only. Ordering by
        // rowid keeps the rows in a steady order.
        return m_state.query("SELECT * FROM " + table + " WHERE RegID = ? ORDER BY rowid", {regID});
    };
    return {rowsOf("MyExhibitors"), rowsOf("MySessions"), rowsOf("UserMeetings"), rowsOf("UserEvents")};
}

void DemoServer::handle(const HttpExchange& exchange)
{
    const QString path = exchange.url.path();
    if (path.startsWith(GatewayPath) && m_callDelay.count() > 0) {
        // The listener is the timer's context, so a delayed call lapses when the listener is
        // destroyed. The client may have gone in the meantime, and its call is then not carried
        // out.
        QTimer::singleShot(m_callDelay, m_listener.get(), [this, exchange] {
            if (exchange.isClientWaiting())
                handleCall(exchange);
        });
        return;
    }
    if (path.startsWith(GatewayPath))
        return handleCall(exchange);

    if (m_isRecording)
        m_requestedPaths.append(path);
    // The reply is passed as a function, so a refused or dropped request never reads the site.
    answer(exchange, path, pageReply(503, "Out of service"),
           [this, exchange] { return siteReply(m_site, exchange.url, exchange.range); });
}

void DemoServer::handleCall(const HttpExchange& exchange)
{
    const std::optional<GatewayRequest> request = GatewayRequest::parse(exchange.body);
    if (!request)
        return exchange.reply(pageReply(400, "Not a remoting request"));
    // Commands get an empty result at once, without being recorded or subject to faults.
    if (request->isCommand())
        return exchange.reply(request->result({}));

    // Only the recorded and logged copy loses its password. The call is carried out from the
    // request, which still has it.
    const RemoteTaskObject call = withoutPassword(request->call());
    if (m_isRecording)
        m_calls.append(call);
    if (lcCalls().isDebugEnabled()) {
        QStringList words{call.service};
        for (const QVariant& param : call.params)
            words.append(param.toString());
        qCDebug(lcCalls).noquote() << words.join(' ');
    }
    answer(exchange, request->call().service, request->fault("The server is out of service"),
           [this, request] { return invoke(*request); });
}

void DemoServer::answer(const HttpExchange& exchange, const QString& subject, const HttpReply& refusal,
                        const std::function<HttpReply()>& carryOut)
{
    switch (faultFor(subject)) {
    case Fault::None:
        return exchange.reply(carryOut());
    case Fault::Refuse:
        return exchange.reply(refusal);
    case Fault::Stall:
        // Captures copies, as the references are gone by the time release() runs this. Calling
        // answer() again looks up the fault anew, so a setting made during the stall takes effect.
        return m_stalled.push_back([=, this] {
            if (exchange.isClientWaiting())
                answer(exchange, subject, refusal, carryOut);
        });
    case Fault::Drop:
        return exchange.drop();
    case Fault::LoseReply:
        // The work is done but the client never hears of it, unlike Drop, where nothing is carried
        // out.
        carryOut();
        return exchange.drop();
    case Fault::Garbage:
        // A successful status with a web page in place of the expected answer, as a network with a
        // login page would send.
        return exchange.reply(
            pageReply(200, "Welcome to our hotel", "Please accept the terms to go online."));
    }
}

HttpReply DemoServer::invoke(const GatewayRequest& request)
{
    const RemoteTaskObject call = request.call();
    // A result that was set replaces the service, which then neither runs nor changes its state.
    if (m_results.contains(call.service))
        return request.result(m_results.value(call.service));
    try {
        return request.result(m_service.invoke(call));
    } catch (const std::runtime_error& error) {
        // A failure in the service becomes a fault reply with its message, so the client still
        // gets an answer.
        return request.fault(error.what());
    }
}

DemoServer::Fault DemoServer::faultFor(const QString& subject) const
{
    for (const auto& [target, fault] : m_faults) {
        // Matches any part of the subject, so the target "/banners/" covers every file in a folder
        // of that name.
        if (subject.contains(target))
            return fault;
    }
    return Fault::None;
}
