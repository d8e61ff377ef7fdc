#pragma once

#include "platform/desktop/MouseFingers.h"
#include "support/Items.h"
#include "support/SteppedClock.h"
#include "support/Testing.h"

#include <QQmlEngine>
#include <QQuickWindow>

/// The screen that a test runs on: a phone, unless the tour asks for the tablet.
struct TestDevice
{
    QString name;
    QSize size;
    double dpi;
    bool isTablet;

    static TestDevice current();
};

/// A real window that a test looks at and touches. Any QML warning while it exists fails the test.
///
/// One finger is the desktop's mouse, turned into a touch as in the program; more fingers touch the window.
/// Items are named by their object name, their text or their prompt; of several, the topmost counts.
/// Whatever waits here also steps the animation clock, and fails the test if it waits in vain.
class Screen
{
public:
    explicit Screen(QSize size = TestDevice::current().size);
    ~Screen();

    QQuickWindow& window() { return *m_window; }
    QQmlEngine& engine() { return *m_engine; }

    /// Shows the item that \a qml describes, in place of the one loaded before.
    QQuickItem* load(const QByteArray& qml, const QVariantMap& properties = {});
    void unload();

    /// Lets \a milliseconds pass for animations and QML timers, in no wall time.
    void advance(int milliseconds);
    /// Lets any slide or fade run out.
    void settle() { advance(1000); }
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition);

    /// The item of that name if it is on the screen now, or can be scrolled there; otherwise null.
    QQuickItem* find(const QString& name) const;
    /// All of them, from the top of the screen down.
    QList<QQuickItem*> findAll(const QString& name) const;
    /// The texts in view, in reading order.
    QStringList texts() const;
    /// Waits for an item to appear, or for the last of its name to go. For use in EXPECT_TRUE.
    [[nodiscard]] testing::AssertionResult shows(const QString& name);
    [[nodiscard]] testing::AssertionResult lacks(const QString& name);
    /// Waits until the item takes touches and stands still, scrolled into view. Throws if it never does.
    QQuickItem* reach(const QString& name);
    /// Whether the button of that name, once reached, is selected.
    bool isChecked(const QString& name) { return reach(name)->property("checked").toBool(); }

    void tap(const QString& name) { tap(reach(name)); }
    void tap(QQuickItem* item);
    void tapAt(QPointF point);
    void swipe(QPointF from, QPointF to);
    /// A swipe as quick as a visitor's: all its moves come before the next frame.
    void quickSwipe(QPointF from, QPointF to);
    /// Moves two fingers that lie side by side about \a centre from one distance to another.
    void pinch(QPointF centre, qreal fromDistance, qreal toDistance);
    /// Single steps of a touch, with any number of fingers. One finger is the mouse.
    void press(const QList<QPointF>& fingers);
    void move(const QList<QPointF>& fingers);
    void release(const QList<QPointF>& fingers);
    /// Turns the mouse's wheel by \a notches, away from the user when positive.
    void wheel(QPointF point, int notches);

    /// Types into the item that has the keyboard.
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    QImage grab();
    /// Settles and saves a screenshot as build/tour/DEVICE/NAME.png.
    void saveShot(const QString& name);

private:
    void touch(const QList<QPointF>& fingers, QEventPoint::State state);
    void drag(const QList<QPointF>& from, const QList<QPointF>& to);
    testing::AssertionResult failure(const QString& what) const;

    QtMessageHandler m_previousHandler;
    SteppedClock m_clock;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<MouseFingers> m_mouse;
    std::unique_ptr<QQuickItem> m_loaded;
};
