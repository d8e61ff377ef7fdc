/*
 * Rebuilds HTML from a short list of formatting tags. One expression finds comments, declarations
 * and tags; the text between them is gathered and escaped when the next kept tag, or the end, is
 * reached. Kept tags are written anew from their name and two attributes, so nothing else of them
 * gets through. plainText() hands that result to Qt's HTML reader, but only if hasMarkup() sees a
 * need.
 */
#include "theme/SafeHtml.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace {

enum class TagKind { Inline, Block, Dropped, Unknown };

// Splits at single spaces, so the literals below that run over several lines need the space at
// each line's end.
QSet<QString> words(const QString& text)
{
    const QStringList list = text.split(' ');
    return {list.begin(), list.end()};
}

// Expects the name in lower case, as safeHtml() passes it.
TagKind kindOf(const QString& tag)
{
    static const auto inlineTags = words("b big cite code em font i s small strong sub sup u");
    static const auto blockTags =
        words("blockquote br center dd div dl dt h1 h2 h3 h4 h5 h6 hr li ol p table td th tr ul");
    static const auto droppedTags = words(
        "a abbr address area article aside audio base body button caption col colgroup embed figcaption "
        "figure footer form head header html iframe img input label link main map meta nav object picture "
        "pre script section source span strike style svg tbody textformat tfoot thead title video wbr");

    if (inlineTags.contains(tag))
        return TagKind::Inline;
    if (blockTags.contains(tag))
        return TagKind::Block;
    // Word processors leave tags such as <o:p> in pasted text.
    return droppedTags.contains(tag) || tag.contains(':') ? TagKind::Dropped : TagKind::Unknown;
}

QString harmlessAttributes(const QString& attributes)
{
    // The space in front keeps bgcolor from counting as color. The value ends at the first
    // character that is not a letter, digit or underscore, so it cannot close the quotes put
    // around it.
    static const QRegularExpression harmless(R"(\s(align|color)\s*=\s*["']?(#?\w+))",
                                             QRegularExpression::CaseInsensitiveOption);
    QString kept;
    for (const QRegularExpressionMatch& match : harmless.globalMatch(attributes))
        kept += QString(R"( %1="%2")").arg(match.captured(1), match.captured(2));
    return kept;
}

/// Space beside a block's edge only lays out the source, so it breaks no line.
QString escaped(QString text, bool followsBlock, bool precedesBlock)
{
    // Leaves "&amp;" alone but turns "R&D" into "R&amp;D".
    static const QRegularExpression looseAmpersand(R"(&(?!#?\w+;))");
    static const QRegularExpression lineBreak(R"(\r\n?|\n)");

    while (precedesBlock && !text.isEmpty() && text.back().isSpace())
        text.chop(1);
    while (followsBlock && !text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    // The breaks go in last, or the step before would turn their own < into text.
    return text.replace(looseAmpersand, "&amp;").replace('<', "&lt;").replace(lineBreak, "<br>");
}

} // namespace

QString safeHtml(const QString& html)
{
    // An unclosed comment, script, style or title runs to the end. The last branch alone fills the
    // named groups, so an empty name means markup to drop.
    static const QRegularExpression markup(
        R"(<!--.*?(?:-->|$)|<(script|style|title)\b[^<>]*>.*?(?:</\1\s*>|$)|<[!?][^<>]*>)"
        R"(|<(?<slash>/?)(?<name>[a-z]\w*+(?::\w++)?)(?<attributes>[\s/][^<>]*)?>)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    QString safe;
    QString text;
    bool followsBlock = true;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : markup.globalMatch(html)) {
        const QString name = match.captured("name").toLower();
        const TagKind kind = name.isEmpty() ? TagKind::Dropped : kindOf(name);
        // The position stays put, so the next slice takes this tag in as text: "<Labs>" becomes
        // "&lt;Labs>".
        if (kind == TagKind::Unknown)
            continue;
        // Text on both sides of a dropped tag is joined before escaping, so space is trimmed at a
        // block's edge even if a dropped tag stood between.
        text += html.sliced(position, match.capturedStart() - position);
        position = match.capturedEnd();
        if (kind == TagKind::Dropped)
            continue;
        safe += escaped(std::exchange(text, {}), followsBlock, kind == TagKind::Block);
        safe += '<' + match.captured("slash") + name + harmlessAttributes(match.captured("attributes")) + '>';
        followsBlock = kind == TagKind::Block;
    }
    // The end counts as a block's edge, as the start does.
    return safe + escaped(text + html.sliced(position), followsBlock, true);
}

// A coarse test that ignores order: "a; b & c" passes too.
bool hasMarkup(const QString& text)
{
    return text.contains('<') || (text.contains('&') && text.contains(';'));
}

// Goes through safeHtml() so that Qt's reader does not swallow unknown tags: "R&D <Labs>" comes
// back unchanged.
QString plainText(const QString& html)
{
    return hasMarkup(html) ? QTextDocumentFragment::fromHtml(safeHtml(html)).toPlainText().simplified()
                           : html;
}
