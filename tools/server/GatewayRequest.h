#pragma once

#include "remote/RemoteTaskObject.h"
#include "remote/amf/Value.h"
#include "server/HttpReply.h"

#include <optional>

/// One message that a client posted to the remoting gateway, and the replies that answer it.
class GatewayRequest
{
public:
    /// Empty if the \a bytes are not an envelope with one message.
    static std::optional<GatewayRequest> parse(const QByteArray& bytes);

    bool isCommand() const { return m_message.kind == Amf::Message::Kind::Command; }
    RemoteTaskObject call() const;

    HttpReply result(const QVariant& value) const;
    HttpReply fault(const QString& reason) const;

private:
    HttpReply reply(const QString& outcome, Amf::Message answer) const;

    QString m_responseUri;
    Amf::Message m_message;
};
