#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QtQml/qqmlregistration.h>

/// How a text is drawn, in pixels.
struct TextFormat
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(double leading MEMBER leading)
    Q_PROPERTY(double lineHeight MEMBER lineHeight)
    Q_PROPERTY(bool centred MEMBER centred)

public:
    QFont font;
    QColor color;
    /// The space below each line.
    double leading = 0;
    /// The height of a line with its leading, as a multiple of that without.
    double lineHeight = 1;
    bool centred = false;

    bool operator==(const TextFormat&) const = default;
};

/// Every text format of the guide at \a scale, by name.
QHash<QString, TextFormat> makeTextFormats(double scale);

/// The name of the format that a label of \a styleName takes.
QString labelFormatName(const QString& styleName);
