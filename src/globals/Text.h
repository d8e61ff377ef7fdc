#pragma once

#include <QString>
#include <QVariant>

/// The text form of a stored or received value. A whole number reads "4711", also when it came as a double.
QString textForm(const QVariant& value);

/// The number of characters in \a text as a reader sees them: an emoji, a flag, or a letter written with
/// its accent apart is one.
qsizetype characterCount(QStringView text);
/// The first \a count characters of \a text, as characterCount() counts them.
QString firstCharacters(const QString& text, qsizetype count);

/// \a text with a no-break space between each time of the clock and its "AM" or "PM", so that a line never
/// breaks between the two. Meant for what is shown: the text is otherwise unchanged.
QString keepTimesTogether(QString text);
