#pragma once

#include <QMap>
#include <QPauseAnimation>
#include <QQuickItem>

/// Turns the touches on a plan into pans, pinches and taps.
class TouchSheet : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TouchSheet(QQuickItem* parent = nullptr);

signals:
    void panned(QPointF movement);
    /// Two fingers have moved, from a and b.
    void pinched(QPointF a, QPointF b, QPointF newA, QPointF newB);
    /// At the point where the finger was lifted.
    void tapped(QPointF point);
    void touchEnded();

protected:
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    /// Positions by touch identifier.
    using Fingers = QMap<int, QPointF>;

    void follow(const QList<QEventPoint>& points);
    void press(const QEventPoint& point);
    void release(const QEventPoint& point);

    Fingers m_fingers;
    QPointF m_tapStart;
    /// Runs for as long as the touch can still be a tap.
    QPauseAnimation m_tapTime;
};
