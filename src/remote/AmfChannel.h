#pragma once

#include "remote/RemoteTaskObject.h"
#include "remote/amf/Value.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

/// The conversation with one remoting gateway: the opening ping, the session and one call at a time.
class AmfChannel : public QObject
{
    Q_OBJECT

public:
    /// A longer reply is given up.
    static constexpr qint64 MaxReplySize = 64 << 20;

    AmfChannel(QString gateway, QString source);

    /// Ends in result() or fault(), at the latest when no byte has moved for \a timeout.
    void call(const RemoteTaskObject& task, std::chrono::milliseconds timeout);

signals:
    void result(const QVariant& value);
    void fault(const QVariantMap& details);

private:
    /// Takes the members of the server's acknowledgement.
    using Acknowledged = std::function<void(const QVariantMap&)>;

    void invoke(const RemoteTaskObject& task);
    void post(Amf::Message message, Acknowledged acknowledged);
    Amf::Message answerIn(QNetworkReply& reply, const QString& messageId);
    QString responseUri() const;

    const QString m_gateway;
    const QString m_source;
    QNetworkAccessManager* m_network = nullptr;
    std::chrono::milliseconds m_timeout{};
    int m_requestCount = 0;

    /// The identifier by which the server knows this client, once it has answered a ping.
    std::optional<QString> m_dsId;
    /// What the server asked to have added to the gateway's address.
    QString m_gatewaySuffix;
};
