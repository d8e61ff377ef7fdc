#pragma once

#include "server/HttpReply.h"

#include <QDir>
#include <QUrl>

/// The page or file that \a url names: one under \a root, where ".html" may be left out, or the document
/// viewer. \a range is the request's Range header.
HttpReply siteReply(const QDir& root, const QUrl& url, const QByteArray& range = {});

/// A plain page of the demo server's own. The \a content is HTML.
HttpReply pageReply(int status, const QString& title, const QString& content = {});
