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

/// Every text format of the guide at one scale, by name. A format is measured the first time it is asked for,
/// since measuring a font loads it, and few of the formats are needed at the start.
class TextFormats
{
public:
    explicit TextFormats(double scale);

    /// The format of that name, or a plain one if there is none.
    TextFormat find(const QString& name) const;

private:
    double m_scale;
    mutable QHash<QString, TextFormat> m_made;
};

/// The name of the format that a label of \a styleName takes.
QString labelFormatName(const QString& styleName);
