#include "globals/Text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

QString textForm(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (characters.toNextBoundary() != -1)
        ++count;
    return count;
}

QString firstCharacters(const QString& text, qsizetype count)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken)
        end = characters.toNextBoundary();
    return text.first(end);
}

QString keepTimesTogether(QString text)
{
    // Most texts have no time at all, and a label asks at every change.
    const auto mayHaveTime = [](QStringView chars) {
        for (qsizetype at = 1; at + 1 < chars.size(); ++at) {
            if (chars[at] == u' ' && chars[at - 1].isDigit() && QStringView(u"AaPp").contains(chars[at + 1]))
                return true;
        }
        return false;
    };
    if (!mayHaveTime(text))
        return text;
    // "9 AM", "10:30 pm", "7:00 a.m.", but not the "AM" that begins a word, nor a number that is no hour.
    static const QRegularExpression time(R"(\b((?:1[0-2]|0?[1-9])(?::[0-5]\d)?) (?=[AaPp]\.?[Mm](?!\w)))");
    return text.replace(time, QStringLiteral("\\1\u00A0"));
}
