/*
 * Shows dialogs one at a time in the order asked for, each answered through its callback with a
 * button's index.
 */
#pragma once

#include "platform/Dialogs.h"

#include <QQueue>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/// Modal dialogs drawn over the whole window. Escape is the first button, Return the last.
class DesktopDialogs : public QObject, public Dialogs
{
    Q_OBJECT

public:
    DesktopDialogs(QQuickWindow& window, QQmlEngine& engine, double dpi);
    ~DesktopDialogs() override;

    bool isSupported() const override { return true; }

private slots:
    void close(int button);

private:
    struct Pending
    {
        Dialog dialog;
        // Runs once the dialog has left the queue, so it may show another.
        std::function<void(int)> closed;
    };

    void show(const Dialog& dialog, std::function<void(int)> closed) override;
    void showNext();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickWindow& m_window;
    QQmlEngine& m_engine;
    double m_dpi;
    // The head is the dialog on screen, or the one waiting for the window's first frame.
    QQueue<Pending> m_queue;
    std::unique_ptr<QQuickItem> m_view;
};
