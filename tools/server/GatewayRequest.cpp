#include "server/GatewayRequest.h"

#include "remote/amf/Envelope.h"

#include <QDateTime>
#include <QUuid>

using Amf::Message;

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

std::optional<GatewayRequest> GatewayRequest::parse(const QByteArray& bytes)
{
    Amf::Envelope envelope;
    try {
        envelope = Amf::decode(bytes);
    } catch (const Amf::FormatError&) {
        return std::nullopt;
    }

    const QVariant message = envelope.bodies.value(0).value.toList().value(0);
    if (envelope.bodies.size() != 1 || message.metaType() != QMetaType::fromType<Message>())
        return std::nullopt;

    GatewayRequest request;
    request.m_responseUri = envelope.bodies.first().response;
    request.m_message = message.value<Message>();
    return request;
}

RemoteTaskObject GatewayRequest::call() const
{
    return {m_message.members.value("operation").toString(), m_message.members.value("body").toList()};
}

HttpReply GatewayRequest::result(const QVariant& value) const
{
    return reply("/onResult", {Message::Kind::Acknowledge, {{"body", value}}});
}

HttpReply GatewayRequest::fault(const QString& reason) const
{
    return reply("/onStatus",
                 {Message::Kind::Error, {{"faultCode", "Server.Processing"}, {"faultString", reason}}});
}

HttpReply GatewayRequest::reply(const QString& outcome, Message answer) const
{
    answer.members.insert({{"messageId", newId()},
                           {"correlationId", m_message.members.value("messageId")},
                           {"timestamp", QDateTime::currentMSecsSinceEpoch()},
                           {"headers", isCommand() ? QVariantMap{{"DSId", newId()}} : QVariantMap()}});
    return {.contentType = Amf::ContentType,
            .body =
                Amf::encode({.bodies = {{m_responseUri + outcome, "null", QVariant::fromValue(answer)}}})};
}
