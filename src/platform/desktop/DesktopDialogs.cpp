#include "platform/desktop/DesktopDialogs.h"

#include "platform/Views.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QString DialogViewName = "Desktop/DialogView";

} // namespace

DesktopDialogs::DesktopDialogs(QQuickWindow& window, QQmlEngine& engine, double dpi)
    : m_window(window)
    , m_engine(engine)
    , m_dpi(dpi)
{}

DesktopDialogs::~DesktopDialogs() = default;

void DesktopDialogs::show(const Dialog& dialog, std::function<void(int)> closed)
{
    m_queue.enqueue({dialog, std::move(closed)});
    if (m_queue.size() > 1)
        return;
    // The UI thread waits for a window's first frame, but can go on with the start-up during the next.
    if (m_window.isExposed()) {
        showNext();
        return;
    }
    // Loaded meanwhile, and before the views that the start-up loads ahead, so that it is ready in time.
    if (!m_view)
        preloadView(m_engine, DialogViewName);
    connect(&m_window, &QQuickWindow::frameSwapped, this, &DesktopDialogs::showNext,
            Qt::SingleShotConnection);
}

void DesktopDialogs::showNext()
{
    if (!m_view) {
        m_view = createView(m_engine, DialogViewName, *m_window.contentItem(), {{"dpi", m_dpi}});
        connect(m_view.get(), SIGNAL(pressed(int)), this, SLOT(close(int)));
    }
    m_view->setVisible(!m_queue.isEmpty());
    if (m_queue.isEmpty()) {
        m_window.removeEventFilter(this);
        return;
    }

    const Dialog& dialog = m_queue.head().dialog;
    m_view->setProperty("title", dialog.title);
    m_view->setProperty("message", dialog.message);
    m_view->setProperty("buttons", dialog.buttons);
    // The filter installed last sees the keys first.
    m_window.installEventFilter(this);
}

void DesktopDialogs::close(int button)
{
    if (m_queue.isEmpty())
        return;
    const Pending pending = m_queue.dequeue();
    showNext();
    pending.closed(button);
}

bool DesktopDialogs::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;

    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->isAutoRepeat())
        return true;
    if (press->key() == Qt::Key_Escape)
        close(0);
    else if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
        close(static_cast<int>(m_queue.head().dialog.buttons.size()) - 1);
    return true;
}
