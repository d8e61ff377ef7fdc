/*
 * Runs RemotingQueue against a local HTTP server and checks both what it sends and how it takes
 * good and bad replies. A test fills `replies` with scripts and calls connect(), which opens a
 * port and builds a queue for it. For each request the gateway records what came in and lets the
 * next script turn it into raw bytes. answerOf() then yields the call's outcome, which the test
 * compares along with `received`. The scripts have to be in place before a call needs them, since
 * a request without one is answered with status 500.
 */
#include "remote/AmfChannel.h"
#include "globals/AppState.h"
#include "remote/RemotingQueue.h"
#include "remote/Samples.h"
#include "remote/amf/Envelope.h"
#include "support/FakePlatform.h"

#include <QHttpServer>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>

using Amf::Message;

namespace {

/// A gateway that is not ours: it answers with prepared bytes.
class ScriptedGateway : public QAbstractHttpServer
{
public:
    struct Received
    {
        QString path;
        QByteArray cookie;
        QByteArray contentType;
        Amf::Envelope::Body body;

        // A body without a message gives a default Message, so a test fails on its comparison and
        // not on a bad index.
        Message message() const { return body.value.toList().value(0).value<Message>(); }
    };

    using Script = std::function<QByteArray(const Received&)>;

    QList<Script> replies;
    QList<Received> received;

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // Noted before the script runs, because the script gets this very entry through
        // received.last().
        received.append({request.url().path(), request.value("Cookie"), request.value("Content-Type"),
                         Amf::decode(request.body()).bodies.value(0)});
        // The bytes go straight to the socket, so a script can answer with something that is not
        // HTTP at all.
        socket->write(replies.isEmpty() ? "HTTP/1.1 500 No\r\n\r\n" : replies.takeFirst()(received.last()));
        // Pending bytes are still sent before the socket closes. The close is also what ends a
        // reply that is shorter than its Content-Length.
        socket->disconnectFromHost();
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
};

// The status may bring a header line of its own: "307 Moved", a line break and "Location: /portal"
// work, as the text that follows starts with a line break.
QByteArray http(const QByteArray& body, const QByteArray& status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nSet-Cookie: visit=7\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// A sample reply, readdressed to the request at hand.
QByteArray answerWith(const QString& name, const ScriptedGateway::Received& request)
{
    Amf::Envelope envelope = Amf::decode(sample(name));
    Amf::Envelope::Body& body = envelope.bodies.first();
    auto message = body.value.value<Message>();
    // In lower case, so a client that compared identifiers letter by letter would miss its answer
    // if it had sent capitals.
    message.members["correlationId"] = request.message().members["messageId"].toString().toLower();
    // With a request whose response is "/2" and a sample target that ends in "/onResult", the new
    // target is "/2/onResult".
    body = {request.body.response + "/" + body.target.section('/', -1), "", QVariant::fromValue(message)};
    return Amf::encode(envelope);
}

ScriptedGateway::Script replying(const QString& name)
{
    return [name](const auto& request) { return http(answerWith(name, request)); };
}

struct Channel : testing::Test
{
    // Each call listens on a further free port and replaces the queue, so the new one starts
    // without a session.
    RemotingQueue& connect(const QString& scheme = "http")
    {
        state.myAppServer =
            scheme + "://127.0.0.1:" + QString::number(gateway.listen(QHostAddress::LocalHost));
        return remote.emplace(fake.platform, state);
    }

    // Members are destroyed in reverse order, so the queue goes while the platform, the state and
    // the gateway still exist.
    ScriptedGateway gateway;
    FakePlatform fake;
    AppState state;
    std::optional<RemotingQueue> remote;
};

} // namespace

// Two calls make three requests: the ping goes ahead of the first call and is not repeated for the
// second.
TEST_F(Channel, PingsOnceAndKeepsTheSessionThatTheGatewayHandsOut)
{
    gateway.replies = {replying("reply-append-url.amf"), replying("reply-double.amf"),
                       replying("reply-null-dsk.amf")};
    EXPECT_EQ(answerOf(connect().UserLogin("zoe@example.org", "pässword 1")).text(), "4100200300");
    const RemotingEvent empty = answerOf(remote->MarkDeviceSyncComplete("device"));
    EXPECT_EQ(empty.type, RemotingEvent::MarkDeviceSyncComplete);
    EXPECT_FALSE(empty.resultObj.isValid());

    ASSERT_EQ(gateway.received.size(), 3);
    // The sample is the model for the whole message. The messageId is copied from the request and
    // so not checked, and the body comes from the test; every other member has to equal the
    // sample's.
    const auto expectLike = [](const ScriptedGateway::Received& request, const QString& name,
                               const QVariant& body) {
        const Amf::Envelope::Body model = Amf::decode(sample(name)).bodies.first();
        auto expected = model.value.toList().first().value<Message>();
        expected.members.insert({{"messageId", request.message().members["messageId"]}, {"body", body}});
        EXPECT_TRUE(request.message() == expected) << name;
        EXPECT_EQ(request.body.target, model.target);
        EXPECT_EQ(request.body.response, model.response);
        EXPECT_EQ(request.contentType, "application/x-amf");
    };
    expectLike(gateway.received[0], "request-ping.amf", QVariantMap());
    expectLike(gateway.received[1], "request-user-login.amf",
               QVariantList{"ZEL_tolv16", "zoe@example.org", "pässword 1", true, "tolv16"});
    EXPECT_EQ(gateway.received[0].path, "/flex2gateway/");
    // The first request went to the bare path. The session in this one was handed out by an
    // earlier reply, and the cookie comes from the Set-Cookie line that http() adds.
    EXPECT_EQ(gateway.received[2].path, "/flex2gateway/;jsessionid=5c30e1b7a94d42f8");
    EXPECT_EQ(gateway.received[2].cookie, "visit=7");
}

// Each round expects two requests, a ping and the call. So a failed call is not sent twice, and
// the call after it opens with a new ping.
TEST_F(Channel, ABadReplyFailsItsOwnCallOnly)
{
    const auto good = [](const auto& request) { return answerWith("reply-success.amf", request); };
    // The two cuts differ. In "a cut message" the Content-Length fits the shortened body, so the
    // fault shows only in decoding; in "a cut transfer" it promises three bytes more than arrive.
    const std::pair<const char*, ScriptedGateway::Script> cases[] = {
        {"a fault", replying("reply-fault.amf")},
        {"nothing", [](const auto&) { return http({}); }},
        {"no HTTP", [](const auto&) { return "220 ready\r\n"; }},
        {"a cut message", [&](const auto& request) { return http(good(request).chopped(3)); }},
        {"a cut transfer", [&](const auto& request) { return http(good(request)).chopped(3); }},
        {"an error status", [&](const auto& request) { return http(good(request), "500 Failed"); }},
        {"a redirection", [](const auto&) { return http({}, "307 Moved\r\nLocation: /portal"); }},
        {"too much",
         [&](const auto& request) { return http(good(request) + QByteArray(AmfChannel::MaxReplySize, 0)); }},
        {"another call's answer",
         [&](auto request) {
             // The parameter is a copy, so the id can be swapped here. The answer then goes to the
             // right target but names "other" as the message that it answers.
             request.body.value =
                 QVariantList{QVariant::fromValue(Message{.members = {{"messageId", "other"}}})};
             return http(good(request));
         }},
    };
    connect();
    for (const auto& [what, script] : cases) {
        gateway.replies = {replying("reply-ping.amf"), script};
        gateway.received.clear();
        EXPECT_TRUE(answerOf(remote->MarkDeviceSyncComplete("device")).isError()) << what;
        EXPECT_EQ(gateway.received.size(), 2) << what;
    }

    // The same queue that went through all the failures still gets a good answer.
    gateway.replies = {replying("reply-ping.amf"), replying("reply-success-dsk.amf")};
    EXPECT_EQ(answerOf(remote->MarkDeviceSyncComplete("device")).text(), "success");
}

TEST_F(Channel, SpeaksHttpsOnlyToAServerWithATrustedCertificate)
{
    // "-keyout -" puts the key on standard output beside the certificate, so one PEM text holds
    // both. The client connects by address, hence the IP entry in subjectAltName; the name "test"
    // would not match.
    QProcess openssl;
    openssl.start("openssl",
                  QProcess::splitCommand(u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                         "-keyout - -subj /CN=test -addext subjectAltName=IP:127.0.0.1"));
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    const QSslCertificate certificate(pem);
    gateway.sslSetup(certificate, QSslKey(pem, QSsl::Ec));
    gateway.replies = {replying("reply-ping.amf"), replying("reply-integer.amf")};

    EXPECT_TRUE(answerOf(connect("https").UserLogin("zoe@example.org", "secret")).isError());
    // The handshake fails before any request is sent, which also leaves both replies for the
    // second attempt.
    EXPECT_TRUE(gateway.received.isEmpty());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so it is put back however the test
    // ends.
    const auto restore = qScopeGuard([&usual] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    // connect() builds a new queue on a new port after the default has changed.
    EXPECT_EQ(answerOf(connect("https").UserLogin("zoe@example.org", "secret")).text(), "20417733");
}
