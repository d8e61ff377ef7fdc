/*
 * Plays a video by downloading it to a temporary file and handing that file to a view laid over
 * the window. play() clears whatever was open, creates the view and starts the download, after
 * which the view gets either the file or a failure flag. close() undoes this and may run when
 * nothing is open.
 */
#include "platform/desktop/DesktopVideoPlayer.h"

#include "platform/Views.h"

#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryFile>

DesktopVideoPlayer::DesktopVideoPlayer(QQuickWindow& window, QQmlEngine& engine, double dpi)
    : m_window(window)
    , m_engine(engine)
    , m_dpi(dpi)
{}

DesktopVideoPlayer::~DesktopVideoPlayer()
{
    close();
}

void DesktopVideoPlayer::play(const QUrl& address)
{
    close();
    m_view = createView(m_engine, "Desktop/VideoView", *m_window.contentItem(), {{"dpi", m_dpi}});
    // Queued, because closing destroys the button that asks for it.
    connect(m_view.get(), SIGNAL(closed()), this, SLOT(close()), Qt::QueuedConnection);
    // The filter installed last sees the keys first.
    m_window.installEventFilter(this);
    fetch(address);
}

void DesktopVideoPlayer::fetch(const QUrl& address)
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    m_file = std::make_unique<QTemporaryFile>();
    m_file->open();

    QNetworkRequest request(address);
    request.setTransferTimeout();
    m_reply.reset(m_network->get(request));
    connect(m_reply.get(), &QNetworkReply::readyRead, m_view.get(), [this] {
        if (m_file->write(m_reply->readAll()) < 0)
            m_reply->abort();
    });
    // The flush comes before the view opens the file by name, or the end of the video could still
    // be in the buffer. An abort from the handler above also ends here, as an error.
    connect(m_reply.get(), &QNetworkReply::finished, m_view.get(), [this] {
        if (m_reply->error() == QNetworkReply::NoError && m_file->flush())
            m_view->setProperty("file", QUrl::fromLocalFile(m_file->fileName()));
        else
            m_view->setProperty("hasFailed", true);
    });
}

void DesktopVideoPlayer::close()
{
    m_window.removeEventFilter(this);
    // The view goes first: it uses the file, and as the context of the reply's handlers it
    // disconnects them. Destroying the temporary file also deletes it from the disk.
    m_view.reset();
    m_reply.reset();
    m_file.reset();
}

bool DesktopVideoPlayer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;

    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        close();
    // Other keys are swallowed too, so that nothing beneath the video reacts to them.
    return true;
}
