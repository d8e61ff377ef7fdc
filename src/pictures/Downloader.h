#pragma once

#include "globals/Request.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QQueue>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

/// What came of a download: no bytes if it failed.
struct Download
{
    QByteArray bytes;
    QString contentType;
};

/// Fetches web addresses, a few at a time. Its downloads end with it, unanswered.
class Downloader : public QObject
{
public:
    static constexpr std::chrono::seconds DefaultPatience{30};

    using QObject::QObject;

    /// Gives up after \a patience without progress. An address that is not a web address fails.
    Request<Download> get(const QUrl& address, std::chrono::milliseconds patience = DefaultPatience);
    /// The same, decoded away from this thread; a null picture if that fails too.
    Request<QImage> getPicture(const QUrl& address, std::chrono::milliseconds patience = DefaultPatience);

private:
    struct Errand
    {
        QUrl address;
        std::chrono::milliseconds patience;
        Responder<Download> responder;
    };

    void startNext();

    /// Made on first use: a start without downloads should not pay for it.
    QNetworkAccessManager* m_network = nullptr;
    QQueue<Errand> m_waiting;
    int m_running = 0;
};

bool isWebAddress(const QUrl& address);
