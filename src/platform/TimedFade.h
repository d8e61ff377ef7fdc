#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QAbstractAnimation;
class QQuickWindow;

/// A linear fade from 0 to 1 that keeps to the clock from the moment it starts: each frame of the window
/// shows how far the fade has come by the time the frame is made. It also moves with every tick of Qt's
/// animations, so that it keeps step with a clock that a test drives.
///
/// Qt's own animations take their first step only in the second frame after they start, so a fade begun
/// with a card's first frame would show nothing in two frames, and end that much late.
class TimedFade : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    explicit TimedFade(std::chrono::milliseconds duration);
    ~TimedFade() override;

    /// Makes every fade keep to \a milliseconds, as a test's clock of animations does; an empty clock
    /// returns them to the steady clock.
    static void setClock(Clock milliseconds);

    qreal value() const { return m_value; }
    bool isRunning() const { return !m_window.isNull(); }
    /// Fades from 0 in step with the frames of \a window. Without a window there is nothing to fade, and the
    /// value is 1 at once.
    void start(QQuickWindow* window);
    /// Back to 0 at once; a fade under way stops.
    void clear();

signals:
    void valueChanged();

private:
    void step();
    void stop();
    void setValue(qreal value);

    const std::chrono::milliseconds m_duration;
    qint64 m_startMs = 0;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    const std::unique_ptr<QAbstractAnimation> m_ticks;
    qreal m_value = 0;
};
