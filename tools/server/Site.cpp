#include "server/Site.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

/// Empty unless the file exists and, with all links followed, lies under the root.
QString fileUnder(const QDir& root, const QString& path)
{
    for (const char* suffix : {"", ".html"}) {
        const QFileInfo file(root.path() + "/" + path + suffix);
        if (file.isFile() && file.canonicalFilePath().startsWith(root.canonicalPath() + "/"))
            return file.canonicalFilePath();
    }
    return {};
}

/// Video players ask for a file in ranges. Any form but "from-" and "from-to" is given the whole file.
HttpReply rangeOf(HttpReply whole, const QByteArray& range)
{
    static const QRegularExpression form(R"(^bytes=(\d{1,15})-(\d{0,15})$)");
    const QRegularExpressionMatch match = form.match(range);
    if (!match.hasMatch())
        return whole;

    const qint64 size = whole.body.size();
    const qint64 first = match.captured(1).toLongLong();
    const qint64 last =
        match.captured(2).isEmpty() ? size - 1 : qMin(match.captured(2).toLongLong(), size - 1);
    if (first > last)
        return {.status = 416, .contentRange = "bytes */" + QByteArray::number(size)};
    return {206, whole.contentType, whole.body.sliced(first, last - first + 1),
            QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1()};
}

HttpReply viewerReply(const QDir& root, const QUrl& url)
{
    // Like the online viewer that it stands in for, it takes the document's address percent-encoded.
    const QUrl document(QUrlQuery(url).queryItemValue("url", QUrl::FullyDecoded));
    if (document.scheme() != u"http" && document.scheme() != u"https")
        return pageReply(400, "No document", "The viewer needs the web address of a document.");

    // The site's own documents lie beside the pages that they were printed from.
    if (const QString source = document.path().section('.', 0, -2); !fileUnder(root, source).isEmpty())
        return siteReply(root, QUrl::fromLocalFile(source));
    return pageReply(200, document.fileName(),
                     QString("The show's document viewer would display <a href=\"%1\">%1</a> here.")
                         .arg(document.toString(QUrl::FullyEncoded).toHtmlEscaped()));
}

} // namespace

HttpReply siteReply(const QDir& root, const QUrl& url, const QByteArray& range)
{
    if (url.path() == u"/viewer")
        return viewerReply(root, url);

    QFile file(fileUnder(root, url.path()));
    if (file.fileName().isEmpty() || !file.open(QFile::ReadOnly))
        return pageReply(404, "Not found");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName(), QMimeDatabase::MatchExtension);
    return rangeOf({.contentType = type.name().toLatin1(), .body = file.readAll()}, range);
}

HttpReply pageReply(int status, const QString& title, const QString& content)
{
    const QString page = R"(<!DOCTYPE html>
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<body style="font-family: Lato, sans-serif; color: #003A56; margin: 2em; overflow-wrap: anywhere">
<h1>%1</h1>
<p>%2</p>
)";
    return {.status = status, .body = page.arg(title.toHtmlEscaped(), content).toUtf8()};
}
