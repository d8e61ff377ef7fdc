#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What a control shows in one state. Skin, icon and format are names; lengths are in pixels.
struct ControlLook
{
    Q_GADGET
    QML_VALUE_TYPE(controlLook)
    Q_PROPERTY(QString skin MEMBER skin)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString format MEMBER format)
    Q_PROPERTY(double minWidth MEMBER minWidth)
    Q_PROPERTY(double minHeight MEMBER minHeight)
    Q_PROPERTY(double touchSize MEMBER touchSize)
    Q_PROPERTY(double leftPadding MEMBER leftPadding)
    Q_PROPERTY(double topPadding MEMBER topPadding)
    Q_PROPERTY(double rightPadding MEMBER rightPadding)
    Q_PROPERTY(double bottomPadding MEMBER bottomPadding)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(bool alignLeft MEMBER alignLeft)
    Q_PROPERTY(bool iconAtRight MEMBER iconAtRight)
    Q_PROPERTY(bool wraps MEMBER wraps)
    Q_PROPERTY(bool unscaledSkin MEMBER unscaledSkin)

public:
    QString skin;
    QString icon;
    QString format;
    double minWidth = 0;
    double minHeight = 0;
    /// The least width and height of the area that answers touches.
    double touchSize = 0;
    double leftPadding = 0;
    double topPadding = 0;
    double rightPadding = 0;
    double bottomPadding = 0;
    double gap = 0;
    bool alignLeft = false;
    bool iconAtRight = false;
    bool wraps = false;
    /// The skin is drawn in the texture's own pixels, whatever the scale.
    bool unscaledSkin = false;

    bool operator==(const ControlLook&) const = default;
};

struct ControlState
{
    /// Pressed; for a text input, focused.
    bool down = false;
    bool enabled = true;
    bool selected = false;
};

/// The look of a "button", "header" or "textInput". A style name that is not one of that kind gives the
/// kind's default.
ControlLook controlLook(const QString& kind, const QString& styleName, ControlState state, double scale);

/// The ring around the control that the keyboard has reached: a light line along the control's edge and a
/// dark one inside it. However light or dark the control or the page behind it is, one of the two stands out.
struct FocusRingLook
{
    Q_GADGET
    QML_VALUE_TYPE(focusRingLook)
    Q_PROPERTY(QColor outerColor MEMBER outerColor)
    Q_PROPERTY(QColor innerColor MEMBER innerColor)
    Q_PROPERTY(double lineWidth MEMBER lineWidth)
    Q_PROPERTY(double corner MEMBER corner)

public:
    QColor outerColor;
    QColor innerColor;
    /// The width of each line, in whole pixels so that both stay sharp.
    double lineWidth = 0;
    /// The radius of the corners of the skins that it lies on, in their texture's pixels.
    double corner = 0;

    bool operator==(const FocusRingLook&) const = default;
};

FocusRingLook focusRingLook(double scale);
