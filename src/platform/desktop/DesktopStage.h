#pragma once

#include "platform/Stage.h"

class QWindow;

/// A window as the stage: Escape is the back key, F2 turns the device, minimising deactivates.
class DesktopStage : public Stage
{
public:
    explicit DesktopStage(QWindow& window);

    QSize size() const override;
    Orientation orientation() const override { return Orientation::Default; }
    Orientation deviceOrientation() const override { return m_deviceOrientation; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void turnDevice();
    void setMinimised(bool isMinimised);

    QWindow& m_window;
    Orientation m_deviceOrientation = Orientation::Default;
    bool m_isMinimised = false;
};
