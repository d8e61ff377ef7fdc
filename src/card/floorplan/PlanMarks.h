#pragma once

#include "card/floorplan/Drawing.h"

#include <QSequentialAnimationGroup>

class QPauseAnimation;

/// One thing that a card adds over its plan, and that arrives after a delay.
class Mark : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a booth map")
    /// From 0, unseen, to 1, in place.
    Q_PROPERTY(double arrival MEMBER m_arrival NOTIFY arrivalChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString styleName READ styleName NOTIFY changed)
    Q_PROPERTY(QPointF point READ point NOTIFY changed)
    Q_PROPERTY(Drawing drawing READ drawing NOTIFY changed)

public:
    /// A label has a text and a style, a marker a point, a line a drawing.
    struct Content
    {
        QString text = {};
        QString styleName = {};
        QPointF point = {};
        Drawing drawing = {};
    };

    Mark();

    void show(Content content, int delayMs);
    void clear();

    QString text() const { return m_content.text; }
    QString styleName() const { return m_content.styleName; }
    QPointF point() const { return m_content.point; }
    Drawing drawing() const { return m_content.drawing; }

signals:
    void arrivalChanged();
    void changed();

private:
    Content m_content;
    double m_arrival = 0;
    QSequentialAnimationGroup m_entrance;
    QPauseAnimation* m_delay;
};

/// Labels above the hall picture, and a line from them to one booth. Delays are in milliseconds.
struct BoothCallout
{
    enum class Anchor { Top, Centre };

    QString booth;
    QRgb color;
    Anchor anchor;
    QString lowerText;
    QString lowerStyle = "floorLineBoothNum";
    QString upperText = {};
    int upperDelay = 0;
    int lowerDelay = 0;
    int lineDelay = 0;

    /// The lines of text that it shows: an empty upper one takes no room.
    int labels() const { return upperText.isEmpty() ? 1 : 2; }
};

/// The call-out, the route and the markers of a plan, in sheet units.
class PlanMarks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a booth map")
    Q_PROPERTY(int labelGap READ labelGap CONSTANT)
    Q_PROPERTY(Mark* upperLabel READ upperLabel CONSTANT)
    Q_PROPERTY(Mark* lowerLabel READ lowerLabel CONSTANT)
    Q_PROPERTY(Mark* line READ line CONSTANT)
    Q_PROPERTY(Mark* startMarker READ startMarker CONSTANT)
    Q_PROPERTY(Mark* endMarker READ endMarker CONSTANT)

public:
    /// Between the top edge of the hall picture and the call-out's lower label.
    static constexpr int labelGap() { return 20; }
    /// The room that a call-out with so many labels needs above the picture.
    static constexpr int headroom(int labels) { return labelGap() + 60 * labels + 20; }

    void showCallout(const BoothCallout& callout, QPointF boothPoint, qreal pictureWidth);
    void showRoute(QPointF origin, QPointF destination, int delayMs);
    void clear();

    Mark* upperLabel() { return &m_upperLabel; }
    Mark* lowerLabel() { return &m_lowerLabel; }
    /// The call-out's line, or the route.
    Mark* line() { return &m_line; }
    Mark* startMarker() { return &m_startMarker; }
    Mark* endMarker() { return &m_endMarker; }

private:
    Mark m_upperLabel;
    Mark m_lowerLabel;
    Mark m_line;
    Mark m_startMarker;
    Mark m_endMarker;
};

/// An arch towards the top of the plan.
QPainterPath routeBetween(QPointF origin, QPointF destination);
