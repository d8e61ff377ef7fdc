#pragma once

#include <QByteArray>

/// What the demo server answers to one HTTP request.
struct HttpReply
{
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    /// Set when the body is only a range of the file.
    QByteArray contentRange;
};
