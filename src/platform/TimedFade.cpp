/*
 * Derives the value of a fade from the time since start(), so late or missing frames do not
 * lengthen it. Both the window's frames and the ticks of Qt's animations lead to step(), which
 * asks for the next frame until the value is 1. All fades share one clock.
 */
#include "platform/TimedFade.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QQuickWindow>

#include <algorithm>

namespace {

TimedFade::Clock& installedClock()
{
    static TimedFade::Clock clock;
    return clock;
}

qint64 nowMs()
{
    // Starts at the first call, so only differences between two readings mean anything.
    static const QElapsedTimer steady = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return installedClock() ? installedClock()() : steady.elapsed();
}

/// Calls back at every tick of Qt's animations for as long as it runs.
class Ticks : public QAbstractAnimation
{
public:
    explicit Ticks(std::function<void()> tick)
        : m_tick(std::move(tick))
    {}

    // Without a defined length, the animation runs until it is stopped.
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { m_tick(); }

private:
    const std::function<void()> m_tick;
};

} // namespace

TimedFade::TimedFade(std::chrono::milliseconds duration)
    : m_duration(duration)
    , m_ticks(std::make_unique<Ticks>([this] { step(); }))
{}

// Defined here because deleting m_ticks needs the complete type, which the header only declares.
TimedFade::~TimedFade() = default;

void TimedFade::setClock(Clock milliseconds)
{
    installedClock() = std::move(milliseconds);
}

void TimedFade::start(QQuickWindow* window)
{
    // Also drops the connection of a fade under way, so that a restart does not step twice in each
    // frame.
    clear();
    if (!window) {
        setValue(1);
        return;
    }
    m_window = window;
    m_startMs = nowMs();
    // Emitted as each frame is made, before the scene is handed to the renderer.
    m_frames = connect(window, &QQuickWindow::afterAnimating, this, &TimedFade::step);
    m_ticks->start();
    window->update();
}

void TimedFade::clear()
{
    stop();
    setValue(0);
}

void TimedFade::stop()
{
    disconnect(m_frames);
    m_ticks->stop();
    m_window = nullptr;
}

void TimedFade::step()
{
    // The window can go first.
    if (!m_window) {
        stop();
        return;
    }
    // With a duration of 200 ms, 50 ms give 0.25, and 230 ms are capped at 1.
    setValue(std::min(1.0, double(nowMs() - m_startMs) / double(m_duration.count())));
    if (m_value < 1)
        m_window->update();
    else
        stop();
}

void TimedFade::setValue(qreal value)
{
    // Stored before the signal, so handlers read the new value.
    if (std::exchange(m_value, value) != value)
        emit valueChanged();
}
