/*
 * Fetches web addresses with at most MaxRunning requests under way and the others waiting in a
 * queue, first in, first out. get() puts an errand in and startNext() takes one out; each finished
 * reply calls startNext() again, which keeps the queue moving. getPicture() builds on get() and
 * decodes the bytes on a pool thread.
 */
#include "pictures/Downloader.h"

#include "pictures/Background.h"
#include "pictures/PictureCodec.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace {

Q_LOGGING_CATEGORY(lcDownload, "guide.download", QtWarningMsg)

// Qt holds back further requests to one host while their time-outs already run, so they wait here instead.
constexpr int MaxRunning = 6;
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

Download outcomeOf(QNetworkReply& reply)
{
    if (reply.error() != QNetworkReply::NoError) {
        qCDebug(lcDownload) << "IO error:" << int(reply.error()) << reply.errorString();
        return {};
    }
    return {reply.readAll(), reply.header(QNetworkRequest::ContentTypeHeader).toString()};
}

} // namespace

Request<Download> Downloader::get(const QUrl& address, std::chrono::milliseconds patience)
{
    const Responder<Download> responder;
    const auto enqueue = [this, errand = Errand{address, patience, responder}] {
        m_waiting.enqueue(errand);
        startNext();
    };
    if (!isWebAddress(address))
        responder.answer({});
    else if (address.scheme() == u"https")
        // The first use of TLS reads the system's certificates, which would cost several frames on this
        // thread.
        inBackground(this, &QSslConfiguration::defaultConfiguration).then(this, enqueue);
    else
        enqueue();
    return responder.request();
}

Request<QImage> Downloader::getPicture(const QUrl& address, std::chrono::milliseconds patience)
{
    const Responder<QImage> responder;
    get(address, patience).then(this, [this, responder](const Download& download) {
        const auto decoding = inBackground(this, [bytes = download.bytes] { return decodePicture(bytes); });
        decoding.then(this, [responder](const QImage& picture) { responder.answer(picture); });
    });
    return responder.request();
}

void Downloader::startNext()
{
    // One call starts at most one errand, which is enough because a call follows each errand
    // queued and each reply finished.
    if (m_waiting.isEmpty() || m_running == MaxRunning)
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    const Errand errand = m_waiting.dequeue();
    QNetworkRequest request(errand.address);
    request.setTransferTimeout(int(errand.patience.count()));
    QNetworkReply* reply = m_network->get(request);
    ++m_running;

    connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [reply](qint64 received, qint64 total) {
            qCDebug(lcDownload) << reply->url() << received << "of" << total;
            // The total is -1 while the size is unknown, so taking the larger number covers both
            // an announced length and a body that grows past the limit. With 1 MiB received of 70
            // MiB, the reply is stopped at once.
            if (std::max(received, total) > MaxBytes)
                reply->abort();
        },
        Qt::QueuedConnection);
    // Queued, because whoever hears the answer may destroy this downloader and the reply with it.
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, responder = errand.responder] {
            reply->deleteLater();
            // The slot is freed first, or startNext() could still count six running and start
            // nothing.
            --m_running;
            startNext();
            // This comes last, since the downloader may be gone afterwards. The reply can still be
            // read, as deleteLater() waits for the event loop.
            responder.answer(outcomeOf(*reply));
        },
        Qt::QueuedConnection);
}

bool isWebAddress(const QUrl& address)
{
    return address.isValid() && (address.scheme() == u"http" || address.scheme() == u"https");
}
