/*
 * Drives a real window in small, repeatable steps. Every wait goes through waitFor(), which calls
 * advance() to run events, step the animation clock and lay out items until a condition holds.
 * Looking up a name filters the drawn items, and reach() adds the wait for an item that is ready
 * to be touched. Touches go through press(), move() and release(), which send one finger as the
 * mouse and several as a touch event. While a Screen lives, its message handler turns QML warnings
 * into test failures.
 */
#include "support/Screen.h"

#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QTest>
#include <QThread>
#include <QtMath>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace {

// Wall time, unlike the milliseconds given to advance(): it bounds waits for threads and for the
// window system.
constexpr int PatienceMs = 20'000;
constexpr int DragSteps = 10;
constexpr int QuickSwipeMoves = 15;

// Messages that do not count as failures still go to the error stream, so nothing is swallowed.
void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QLatin1StringView category(context.category);
    const bool isOfQml = category == u"default" || category == u"qml" || category.startsWith(u"qt.qml")
                         || category.startsWith(u"qt.quick");
    // The web engine of Qt 6.4 says this of its own types as it is loaded.
    const bool isQtsOwn = message.startsWith("QWebEngine") && message.endsWith("use it as a QML type.");
    // A machine that runs tests need not have a sound server.
    const bool isOfSound = message.startsWith("PulseAudioService:");
    if (isOfQml && !isQtsOwn && !isOfSound && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Warning: " << message;
    else
        std::cerr << qFormatLogMessage(type, context, message) << '\n';
}

void runEvents()
{
    QCoreApplication::processEvents();
    // processEvents() leaves objects given to deleteLater() to an event loop, so they are deleted
    // here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Lays out what would be laid out before the next frame, without waiting for that frame.
void polishItems(QQuickWindow& window)
{
    QQuickWindowPrivate::get(&window)->polishItems();
}

// Checks the horizontal only: an item above or below the window may be scrolled into view, while
// one on a card that has slid off sideways does not count. Touching the edge is not enough.
bool isAcrossTheWindow(const QQuickItem* item)
{
    const QRectF rect = sceneRect(item);
    return rect.right() > 0 && rect.left() < item->window()->width();
}

void sortInReadingOrder(QList<QQuickItem*>& items)
{
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        const QRectF rect = sceneRect(item);
        // Rounding keeps a row together: tops of 99.8 and 100.2 both become 100, and the left edge
        // then decides.
        return std::pair(qRound(rect.top()), rect.left());
    });
}

QList<QQuickItem*> itemsCalled(QQuickWindow& window, const QString& name)
{
    QList<QQuickItem*> items = drawnItems(window.contentItem());
    items.removeIf([&](const QQuickItem* item) { return !isCalled(item, name) || !isAcrossTheWindow(item); });
    // A control and its label go by one name; the control is what is meant.
    const QList<QQuickItem*> candidates = items;
    // Compares with a copy, because the list itself changes during the removal. Of nested items
    // with the same name, the outermost stays.
    items.removeIf([&](const QQuickItem* item) {
        return std::ranges::any_of(candidates,
                                   [item](const QQuickItem* other) { return other->isAncestorOf(item); });
    });
    return items;
}

/// The pixel under \a point, which the mouse is on: never one beside an item that reaches \a point.
QPoint pixelUnder(QPointF point)
{
    // Rounds down where toPoint() would round to the nearest: (10.7, 20.5) gives (10, 20), not
    // (11, 21).
    return {qFloor(point.x()), qFloor(point.y())};
}

} // namespace

TestDevice TestDevice::current()
{
    if (qEnvironmentVariable("GUIDE_TEST_DEVICE") == "tablet")
        return {"tablet", {1536, 2048}, 264, true};
    return {"phone", {640, 1136}, 326, false};
}

// The handler is the first member to be initialised, so warnings from the making of the engine and
// the window already count.
Screen::Screen(QSize size)
    : m_previousHandler(qInstallMessageHandler(failOnQmlWarning))
    , m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::make_unique<QQuickWindow>())
{
    m_engine->addImportPath("qrc:/qt/qml");
    m_window->resize(size);
    m_mouse = std::make_unique<MouseFingers>(*m_window, true);
    m_window->show();
    m_window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get(), PatienceMs));
}

// Takes things down in reverse: the item before the window it is shown in and the engine that made
// it, the mouse before its window. The old handler returns last, so warnings during the teardown
// still fail the test.
Screen::~Screen()
{
    unload();
    m_mouse.reset();
    m_window.reset();
    m_engine.reset();
    qInstallMessageHandler(m_previousHandler);
}

// The Screen owns the item; the pointer returned is good until the next load() or unload(). Throws
// if the QML does not compile or its root is not an item.
QQuickItem* Screen::load(const QByteArray& qml, const QVariantMap& properties)
{
    unload();
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl("qrc:/Test.qml"));
    QVariantMap initial = properties;
    // Given as an initial property, so that bindings to the parent find it while the item is being
    // created.
    initial.insert("parent", QVariant::fromValue(m_window->contentItem()));
    m_loaded.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial)));
    if (!m_loaded)
        throw std::runtime_error(component.errorString().toStdString());
    runEvents();
    return m_loaded.get();
}

void Screen::unload()
{
    m_loaded.reset();
}

void Screen::advance(int milliseconds)
{
    runEvents();
    // The last step may be shorter: if a frame were 16 ms, 40 ms would pass as 16, 16 and 8. Zero
    // milliseconds still run events and lay out.
    for (int left = milliseconds; left > 0; left -= SteppedClock::FrameMs)
        m_clock.step(std::min(left, SteppedClock::FrameMs));
    runEvents();
    polishItems(*m_window);
}

// Checks before it waits, so a condition that already holds costs no time. The condition runs once
// a turn and may be called very often.
bool Screen::waitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(PatienceMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        advance(3 * SteppedClock::FrameMs);
        // Leaves the processor to the threads that are being waited for.
        QThread::msleep(1);
    }
    return true;
}

QQuickItem* Screen::find(const QString& name) const
{
    const QList<QQuickItem*> items = itemsCalled(*m_window, name);
    // The drawn items come from the bottom up, so the last match is the topmost.
    return items.isEmpty() ? nullptr : items.last();
}

QList<QQuickItem*> Screen::findAll(const QString& name) const
{
    QList<QQuickItem*> items = itemsCalled(*m_window, name);
    sortInReadingOrder(items);
    return items;
}

QStringList Screen::texts() const
{
    QList<QQuickItem*> items = drawnItems(m_window->contentItem());
    // Stricter than find(): text that is scrolled or clipped out of view is left out.
    items.removeIf(
        [](const QQuickItem* item) { return shownText(item).isEmpty() || visibleRect(item).isEmpty(); });
    sortInReadingOrder(items);

    QStringList texts;
    std::ranges::transform(items, std::back_inserter(texts), shownText);
    return texts;
}

testing::AssertionResult Screen::shows(const QString& name)
{
    return waitFor([&] { return find(name); }) ? testing::AssertionSuccess()
                                               : failure("Never shown: " + name);
}

testing::AssertionResult Screen::lacks(const QString& name)
{
    return waitFor([&] { return !find(name); }) ? testing::AssertionSuccess()
                                                : failure("Still shown: " + name);
}

QQuickItem* Screen::reach(const QString& name)
{
    QQuickItem* item = nullptr;
    QRectF place;
    const bool isReached = waitFor([&] {
        item = find(name);
        if (!item || !item->isEnabled())
            return false;
        scrollIntoView(item);
        // Stores the new place and compares the one from the turn before. The first turn compares
        // with an empty rectangle, so at least two turns must find the item in the same place; a
        // sliding item keeps failing here.
        return std::exchange(place, visibleRect(item)) == visibleRect(item) && !place.isEmpty()
               && !isShielded(item);
    });
    if (!isReached)
        throw std::runtime_error(failure("Out of reach: " + name).message());
    return item;
}

// Unlike a tap by name, this does not wait for the item to be enabled, still or unshielded.
void Screen::tap(QQuickItem* item)
{
    scrollIntoView(item);
    // The centre of the visible part, since the centre of a partly clipped item could lie outside
    // its view.
    tapAt(visibleRect(item).center());
}

void Screen::tapAt(QPointF point)
{
    press({point});
    release({point});
}

void Screen::swipe(QPointF from, QPointF to)
{
    drag({from}, {to});
}

void Screen::quickSwipe(QPointF from, QPointF to)
{
    // No time passes between the press and the release. A swipe over 300 pixels makes 15 moves of
    // 20.
    press({from});
    for (int step = 1; step <= QuickSwipeMoves; ++step)
        move({from + (to - from) * step / QuickSwipeMoves});
    release({to});
    advance(SteppedClock::FrameMs);
}

void Screen::pinch(QPointF centre, qreal fromDistance, qreal toDistance)
{
    // About x = 320, a distance of 100 puts the fingers at 270 and 370, and one of 200 at 220 and
    // 420.
    const auto fingers = [centre](qreal distance) {
        const QPointF half(distance / 2, 0);
        return QList{centre - half, centre + half};
    };
    drag(fingers(fromDistance), fingers(toDistance));
}

// The number of fingers picks the route, so a gesture must keep the same number from press to
// release; otherwise it would begin as a mouse press and end as a touch.
void Screen::press(const QList<QPointF>& fingers)
{
    if (fingers.size() == 1)
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, pixelUnder(fingers.first()));
    else
        touch(fingers, QEventPoint::Pressed);
}

void Screen::move(const QList<QPointF>& fingers)
{
    if (fingers.size() == 1)
        QTest::mouseMove(m_window.get(), pixelUnder(fingers.first()));
    else
        touch(fingers, QEventPoint::Updated);
}

void Screen::release(const QList<QPointF>& fingers)
{
    if (fingers.size() == 1)
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, pixelUnder(fingers.first()));
    else
        touch(fingers, QEventPoint::Released);
}

void Screen::wheel(QPointF point, int notches)
{
    // Two notches make an angle of 240, at Qt's 120 a step. The flush delivers the event before
    // this returns.
    QWindowSystemInterface::handleWheelEvent(m_window.get(), point, m_window->mapToGlobal(point), {},
                                             {0, notches * QWheelEvent::DefaultDeltasPerStep});
    QWindowSystemInterface::flushWindowSystemEvents();
}

void Screen::type(const QString& text)
{
    // Goes by whole code points, so that a character outside the basic plane, such as an emoji,
    // arrives in one event and not as two halves.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            {});
}

void Screen::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window.get(), key, modifiers);
}

QImage Screen::grab()
{
    runEvents();
    return m_window->grabWindow();
}

void Screen::saveShot(const QString& name)
{
    // Lets animations finish first, so that no shot catches a card halfway through its slide.
    settle();
    const QDir folder(buildDir().filePath("tour/" + TestDevice::current().name));
    EXPECT_TRUE(folder.mkpath(".") && grab().save(folder.filePath(name + ".png")));
}

void Screen::touch(const QList<QPointF>& fingers, QEventPoint::State state)
{
    // One device serves every Screen of the process.
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();

    // Without automatic commit, all fingers go out together in a single event.
    auto event = QTest::touchEvent(m_window.get(), touchScreen, false);
    // A finger's index is its touch id, so each must keep its place in the list throughout a
    // gesture.
    for (int finger = 0; finger < fingers.size(); ++finger) {
        const QPoint point = fingers[finger].toPoint();
        if (state == QEventPoint::Pressed)
            event.press(finger, point);
        else if (state == QEventPoint::Updated)
            event.move(finger, point);
        else
            event.release(finger, point);
    }
    event.commit();
}

void Screen::drag(const QList<QPointF>& from, const QList<QPointF>& to)
{
    press(from);
    for (int step = 1; step <= DragSteps; ++step) {
        QList<QPointF> fingers = from;
        // Each position is worked out from the start, so rounding does not add up: from 0 to 200
        // the moves go to 20, 40 and so on up to 200, where the release follows. Both lists need
        // the same length.
        for (qsizetype finger = 0; finger < fingers.size(); ++finger)
            fingers[finger] += (to[finger] - from[finger]) * step / DragSteps;
        move(fingers);
        advance(SteppedClock::FrameMs);
    }
    release(to);
}

// Called once a wait has run out, so the texts it adds are those on the screen at the end.
testing::AssertionResult Screen::failure(const QString& what) const
{
    return testing::AssertionFailure()
           << what.toStdString() << "\nOn the screen: " << texts().join(" | ").toStdString();
}
