#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

/// The clock of every animation and QML timer while it exists. It moves only when it is stepped.
class SteppedClock : public QAnimationDriver
{
public:
    static constexpr int FrameMs = 20;

    SteppedClock();
    ~SteppedClock() override;

    qint64 elapsed() const override { return m_now; }

    void step(int milliseconds = FrameMs);

private:
    qint64 m_now = 0;
    QVariantAnimation m_keepRunning;
};
