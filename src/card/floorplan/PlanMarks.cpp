/*
 * Prepares the marks that lie over a plan and times their entrance: a pause, then a rise of
 * arrival from 0 to 1. A call-out and a route share the one line mark, so showing either replaces
 * the other's line.
 */
#include "card/floorplan/PlanMarks.h"

#include <QLineF>
#include <QPainterPath>
#include <QPauseAnimation>
#include <QPropertyAnimation>

// The pause is made by m_entrance, which must therefore stay declared before m_delay.
Mark::Mark()
    : m_delay(m_entrance.addPause(0))
{
    // Found by name, so the string must match the property.
    auto* arrival = new QPropertyAnimation(this, "arrival");
    arrival->setStartValue(0.0);
    arrival->setEndValue(1.0);
    arrival->setDuration(250);
    arrival->setEasingCurve(QEasingCurve::InCubic);
    m_entrance.addAnimation(arrival);
}

void Mark::show(Content content, int delayMs)
{
    // Puts arrival back to 0, so the new content is not seen before its delay is over.
    clear();
    m_content = std::move(content);
    emit changed();
    m_delay->setDuration(delayMs);
    m_entrance.start();
}

void Mark::clear()
{
    m_entrance.stop();
    m_arrival = 0;
    m_content = {};
    emit arrivalChanged();
    emit changed();
}

void PlanMarks::showCallout(const BoothCallout& callout, QPointF boothPoint, qreal pictureWidth)
{
    constexpr qreal lineWidth = 5;
    constexpr qreal dotRadius = 9.5;
    // y is 10 - 20 = -10, just above the picture's top edge.
    const QPointF dotCentre(pictureWidth / 2, 10 - labelGap());
    QColor color(callout.color);
    color.setAlphaF(0.75);

    QPainterPath line(boothPoint);
    line.lineTo(dotCentre);
    // The shortest of lines, with its round ends.
    QPainterPath dot(dotCentre);
    dot.lineTo(dotCentre + QPointF(0.01, 0));

    m_upperLabel.show({callout.upperText, "floorLineExhName"}, callout.upperDelay);
    m_lowerLabel.show({callout.lowerText, callout.lowerStyle}, callout.lowerDelay);
    m_line.show(
        {.drawing = {{strokedShape(line, lineWidth, color), strokedShape(dot, 2 * dotRadius, color)}}},
        callout.lineDelay);
}

void PlanMarks::showRoute(QPointF origin, QPointF destination, int delayMs)
{
    constexpr qreal width = 10;
    constexpr QRgb blue = 0x296CC7;
    const QPainterPath route = routeBetween(origin, destination);
    // The control points enclose the curve, so this rectangle holds its right and lower ends with
    // the stroke; starting at 0, it leaves out what rises above the sheet.
    const QRectF onSheet({0, 0}, route.controlPointRect().bottomRight() + QPointF(width, width));
    m_line.show({.drawing = {{strokedShape(route, width, blue, onSheet)}}}, delayMs);
}

void PlanMarks::clear()
{
    for (Mark* mark : {&m_upperLabel, &m_lowerLabel, &m_line, &m_startMarker, &m_endMarker})
        mark->clear();
}

QPainterPath routeBetween(QPointF origin, QPointF destination)
{
    constexpr qreal lift = 0.2;
    const QLineF direct(origin, destination);
    QPainterPath route(origin);
    // From (0, 100) to (100, 100) the control point is (50, 80), and the curve peaks halfway to
    // it, at (50, 90).
    route.quadTo(direct.center() - QPointF(0, lift * direct.length()), destination);
    return route;
}
