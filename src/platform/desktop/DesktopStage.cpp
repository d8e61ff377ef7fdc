/*
 * Translates a window's events into the stage's signals for resizing, the back key, and minimising
 * or restoring. Key presses that it acts on stop here, and everything else goes on to the window.
 */
#include "platform/desktop/DesktopStage.h"

#include <QKeyEvent>
#include <QWindow>

DesktopStage::DesktopStage(QWindow& window)
    : m_window(window)
{
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { setMinimised(state == Qt::WindowMinimized); });
}

QSize DesktopStage::size() const
{
    return m_window.size();
}

bool DesktopStage::eventFilter(QObject*, QEvent* event)
{
    // A resize is only observed: the check below lets it go on to the window.
    if (event->type() == QEvent::Resize)
        emit resized();
    if (event->type() != QEvent::KeyPress)
        return false;

    const auto* press = static_cast<QKeyEvent*>(event);
    const bool isBack = press->key() == Qt::Key_Escape || press->key() == Qt::Key_Back;
    if (!isBack && press->key() != Qt::Key_F2)
        return false;
    // Holding Escape must not race back through every card and out of the guide.
    if (press->isAutoRepeat())
        return true;
    if (isBack)
        emit backKeyPressed();
    else
        turnDevice();
    return true;
}

void DesktopStage::turnDevice()
{
    constexpr int quarterTurns = 4;
    // The remainder takes value 3 back to 0, so four presses end where they began.
    m_deviceOrientation = Orientation((static_cast<int>(m_deviceOrientation) + 1) % quarterTurns);
}

void DesktopStage::setMinimised(bool isMinimised)
{
    // Going from normal to maximised passes false again and emits nothing, so the two signals
    // alternate.
    if (std::exchange(m_isMinimised, isMinimised) == isMinimised)
        return;
    if (isMinimised)
        emit deactivated();
    else
        emit activated();
}
