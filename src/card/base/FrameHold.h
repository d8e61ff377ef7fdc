#pragma once

#include "globals/Request.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWindow;

/// Keeps a window's next frame back while the answer to what the visitor just did is on its way, so that
/// the change and its outcome show in one frame rather than one after the other.
///
/// Qt draws a frame a few milliseconds after a change. Were it to draw the typed letter alone, the answer
/// would wait for that frame to be presented before it could be shown.
class FrameHold : public QObject
{
    Q_OBJECT

public:
    FrameHold();
    /// A frame that is still kept back is drawn.
    ~FrameHold() override;

    /// Keeps the frames of \a window back until release(), or until \a limit has passed. A hold that is
    /// under way begins anew. Nothing is held without a window.
    void hold(QWindow* window, std::chrono::milliseconds limit);
    /// Holds the frames of \a window until \a answer has come and its earlier handlers have run. Of holds
    /// that overlap, the answer to the latest releases.
    template <typename Answer>
    void holdUntil(QWindow* window, const Request<Answer>& answer, std::chrono::milliseconds limit)
    {
        hold(window, limit);
        answer.then(m_awaited.renew(), [this] { release(); });
    }
    /// Lets the window draw again: at once, if a frame was kept back.
    void release();

    bool isHolding() const { return !m_window.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> m_window;
    QTimer m_limit;
    Interest m_awaited;
    bool m_hasKeptFrame = false;
};
