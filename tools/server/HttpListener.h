#pragma once

#include "server/HttpReply.h"

#include <QAbstractHttpServer>
#include <QUrl>

#include <functional>

/// One HTTP request, which may be answered at any later time.
struct HttpExchange
{
    QUrl url;
    QByteArray range;
    QByteArray body;

    std::function<bool()> isClientWaiting;
    std::function<void(const HttpReply&)> reply;
    /// Closes the connection without a word.
    std::function<void()> drop;
};

/// Hands every HTTP request to one function.
class HttpListener : public QAbstractHttpServer
{
public:
    explicit HttpListener(std::function<void(const HttpExchange&)> handler);

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    std::function<void(const HttpExchange&)> m_handler;
};
