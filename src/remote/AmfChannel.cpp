/*
 * Carries remote calls as AMF messages over HTTP POST and reports their outcome through result or
 * fault. The first call pings the server for a client id, keeps it in m_dsId and then sends the
 * real request; later calls skip the ping until a fault clears the id. Both kinds of request go
 * through post(), and answerIn() turns the reply, or whatever went wrong, into one message.
 * Replies are matched against the latest request number, so a call must end before the next
 * begins.
 */
#include "remote/AmfChannel.h"

#include "remote/amf/Envelope.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

using Amf::Message;

namespace {

// Neither arguments nor the server's texts are logged: either may hold a password.
Q_LOGGING_CATEGORY(lcChannel, "guide.remote.channel", QtWarningMsg)

const QString ChannelId = "my-amf";
const QString Destination = "ColdFusion";
const QString NoDsId = "nil";

/// A request body that cannot be rewound. Qt silently sends any other one again when the connection drops,
/// and the server may have acted on it already.
class SingleUseBody : public QIODevice
{
public:
    explicit SingleUseBody(QByteArray bytes)
        : m_rest(std::move(bytes))
    {
        open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // Includes what the base class has already read ahead into its own buffer: 300 bytes here and
    // 200 there make 500.
    qint64 bytesAvailable() const override { return m_rest.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_rest.isEmpty())
            return -1;
        const qint64 size = std::min<qint64>(maxSize, m_rest.size());
        std::copy_n(m_rest.constData(), size, data);
        m_rest.remove(0, size);
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_rest;
};

Message failure(const QString& reason)
{
    qCDebug(lcChannel) << "The call failed:" << reason;
    return {Message::Kind::Error, {{"faultCode", "Channel.Call.Failed"}, {"faultString", reason}}};
}

bool isAnswerTo(const Message& answer, const QString& messageId)
{
    const QString correlationId = answer.members.value("correlationId").toString();
    // The id goes out in upper case and may come back in lower. A reply without one is accepted on
    // its target alone.
    return correlationId.isEmpty() || correlationId.compare(messageId, Qt::CaseInsensitive) == 0;
}

} // namespace

AmfChannel::AmfChannel(QString gateway, QString source)
    : m_gateway(std::move(gateway))
    , m_source(std::move(source))
{}

void AmfChannel::call(const RemoteTaskObject& task, std::chrono::milliseconds timeout)
{
    // Each request gets the whole timeout, so a first call has it twice, for the ping and for the
    // task.
    m_timeout = timeout;
    if (m_dsId)
        return invoke(task);

    const Message ping{Message::Kind::Command,
                       {{"operation", Message::PingOperation},
                        {"correlationId", ""},
                        {"destination", ""},
                        {"body", QVariantMap()},
                        {"headers", QVariantMap{{"DSId", NoDsId}, {"DSMessagingVersion", 1}}}}};
    // The task is copied, as call() returns before the ping is answered. If the server names no
    // id, "nil" is kept, which still spares later calls the ping.
    post(ping, [this, task](const QVariantMap& answer) {
        m_dsId = answer.value("headers").toMap().value("DSId", NoDsId).toString();
        invoke(task);
    });
}

void AmfChannel::invoke(const RemoteTaskObject& task)
{
    const Message message{Message::Kind::Remoting,
                          {{"operation", task.service},
                           {"source", m_source},
                           {"destination", Destination},
                           {"body", task.params},
                           {"headers", QVariantMap{{"DSId", *m_dsId}, {"DSEndpoint", ChannelId}}}}};
    post(message, [this](const QVariantMap& answer) { emit result(answer.value("body")); });
}

void AmfChannel::post(Message message, Acknowledged acknowledged)
{
    const QString messageId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    message.members.insert({{"messageId", messageId}, {"clientId", {}}, {"timestamp", 0}, {"timeToLive", 0}});
    // Raised before the envelope is encoded, because responseUri() reads it: the first request
    // asks for its answer at /1, and /1/onResult carries it.
    ++m_requestCount;
    auto* body = new SingleUseBody(
        Amf::encode({.bodies = {{"null", responseUri(), QVariantList{QVariant::fromValue(message)}}}}));

    QNetworkRequest request(QUrl(m_gateway + m_gatewaySuffix));
    request.setHeader(QNetworkRequest::ContentTypeHeader, Amf::ContentType);
    // Qt has to be told the length, as the next attribute stops it from buffering the body to
    // measure it.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // A redirection comes from a network's sign-in page, which must not be sent the visitor's data.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(int(m_timeout.count()));

    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_network->post(request, body);
    body->setParent(reply);

    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing is read before the end, so this is the size of the whole reply so far. Aborting
        // leads to finished with an error.
        if (reply->bytesAvailable() > MaxReplySize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, messageId, acknowledged] {
        reply->deleteLater();
        const Message answer = answerIn(*reply, messageId);
        if (answer.kind != Message::Kind::Error)
            return acknowledged(answer.members);

        // The server may have forgotten this client, so the next call introduces it again.
        m_dsId.reset();
        // Emitted after the id is cleared, so that a retry made from the signal pings first.
        emit fault(answer.members);
    });
}

Message AmfChannel::answerIn(QNetworkReply& reply, const QString& messageId)
{
    if (reply.error() != QNetworkReply::NoError)
        return failure(reply.errorString());
    // A redirection that was not followed is no network error, so it is caught here.
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status != 200)
        return failure(QString("HTTP status %1").arg(status));

    Amf::Envelope envelope;
    try {
        envelope = Amf::decode(reply.readAll());
    } catch (const Amf::FormatError& error) {
        return failure(error.what());
    }

    for (const auto& header : std::as_const(envelope.headers)) {
        // The suffix applies from the next request on and stays until another such header replaces
        // it.
        if (header.name == u"AppendToGatewayUrl")
            m_gatewaySuffix = header.value.toString();
    }
    for (const auto& body : std::as_const(envelope.bodies)) {
        if (body.value.metaType() != QMetaType::fromType<Message>())
            continue;
        const auto answer = body.value.value<Message>();
        // A status body counts as an error whatever kind its message has, and its correlation id
        // is not compared.
        if (body.target == responseUri() + "/onStatus")
            return {Message::Kind::Error, answer.members};
        if (body.target == responseUri() + "/onResult" && isAnswerTo(answer, messageId))
            return answer;
    }
    return failure("The reply does not answer the call");
}

QString AmfChannel::responseUri() const
{
    return "/" + QString::number(m_requestCount);
}
