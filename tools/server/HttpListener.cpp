#include "server/HttpListener.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

HttpListener::HttpListener(std::function<void(const HttpExchange&)> handler)
    : m_handler(std::move(handler))
{}

bool HttpListener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // A reply is written in pieces, which must not wait for each other's acknowledgement.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);

    const auto isClientWaiting = [client = QPointer(socket)] {
        return client && client->state() == QAbstractSocket::ConnectedState;
    };
    // The request lives as long as its socket.
    const auto reply = [isClientWaiting, &request, socket](const HttpReply& answer) {
        if (!isClientWaiting())
            return;
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
        responder.writeHeader("Content-Type", answer.contentType);
        responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
        if (!answer.contentRange.isEmpty())
            responder.writeHeader("Content-Range", answer.contentRange);
        responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray()
                                                                                 : answer.body);
    };
    const auto drop = [isClientWaiting, socket] {
        if (isClientWaiting())
            QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
    };

    m_handler({request.url(), request.value("Range"), request.body(), isClientWaiting, reply, drop});
    return true;
}
