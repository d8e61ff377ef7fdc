#pragma once

#include <QObject>
#include <QSize>

/// The screen area that the application owns, and what the device does to it.
class Stage : public QObject
{
    Q_OBJECT

public:
    enum class Orientation { Default, RotatedRight, UpsideDown, RotatedLeft, Unknown };

    virtual QSize size() const = 0;
    /// How the system has turned the screen.
    virtual Orientation orientation() const = 0;
    /// How the visitor holds the device; unknown while it lies flat, or if it cannot tell.
    virtual Orientation deviceOrientation() const = 0;

signals:
    void resized();
    void activated();
    void deactivated();
    void backKeyPressed();
};
