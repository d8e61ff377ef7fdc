#include "card/base/FrameHold.h"

#include "platform/FrameRequests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

FrameHold::FrameHold()
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &FrameHold::release);
}

FrameHold::~FrameHold()
{
    release();
}

void FrameHold::hold(QWindow* window, std::chrono::milliseconds limit)
{
    if (m_window != window) {
        release();
        if (!window)
            return;
        m_window = window;
        window->installEventFilter(this);
    }
    m_limit.start(limit);
}

void FrameHold::release()
{
    m_limit.stop();
    m_awaited.drop();
    const QPointer<QWindow> window = std::exchange(m_window, nullptr);
    if (!window)
        return;
    window->removeEventFilter(this);
    // Qt would wait a few milliseconds more before it asks for a frame itself, also for one that it has not
    // yet asked for when the answer comes early.
    if (std::exchange(m_hasKeptFrame, false) || isFrameDue(*window))
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest));
}

bool FrameHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        m_hasKeptFrame = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
