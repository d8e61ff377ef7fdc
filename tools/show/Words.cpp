/*
 * Reads word lists into memory and makes texts by picking an entry and filling its gaps. `any`,
 * `fresh` and `some` all end in `fill`, which may pick from further lists, so one call can draw on
 * the dice several times.
 */
#include "Words.h"

#include "Dice.h"
#include "Files.h"

#include <QRegularExpression>

Words::Words(const QString& folder, Dice& dice)
    : m_dice(dice)
{
    for (const QString& path : filesIn(folder)) {
        QString name;
        for (const QString& line : readText(path).split('\n', Qt::SkipEmptyParts)) {
            // "[job]" opens the list "job". A name that appears again, even in another file, adds
            // to the same list.
            if (line.startsWith('['))
                name = line.mid(1).chopped(1);
            else if (!line.startsWith('#'))
                m_lists[name] += line.split(" | ");
        }
    }
}

QStringList Words::list(const QString& name) const
{
    if (!m_lists.contains(name))
        fail("No word list named " + name);
    return m_lists.value(name);
}

QString Words::any(const QString& name, const Facts& facts)
{
    return fill(m_dice.pick(list(name)), facts);
}

QString Words::fresh(const QString& name, const Facts& facts)
{
    constexpr int Attempts = 1000;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The filled texts are compared, across all lists, so an entry with gaps can serve many
        // times. After 1000 repeats in a row the list counts as used up.
        if (const QString text = any(name, facts); !m_given.contains(text))
            return *m_given.insert(text);
    }
    fail("The word list " + name + " is used up");
}

QStringList Words::some(const QString& name, int fewest, int most, const Facts& facts)
{
    QStringList entries = m_dice.some(list(name), fewest, most);
    for (QString& entry : entries)
        entry = fill(entry, facts);
    return entries;
}

QString Words::fill(QString entry, const Facts& facts)
{
    static const QRegularExpression gap(R"(\{([^}]+)\})");
    // The search restarts after each gap, so gaps inside an inserted text are filled too. A list
    // whose entries all lead back to it would never finish.
    for (auto match = gap.match(entry); match.hasMatch(); match = gap.match(entry)) {
        const QString name = match.captured(1);
        entry.replace(match.capturedStart(), match.capturedLength(),
                      facts.contains(name) ? facts.value(name) : m_dice.pick(list(name)));
    }
    return entry;
}

QString slug(const QString& text)
{
    // Decomposing first splits "é" into "e" and an accent, which is then dropped. Removing "&"
    // leaves two spaces, which `simplified` joins, or "cafe--co" would result. Different texts can
    // share a slug: "A&B" and "AB" both give "ab".
    static const QRegularExpression dropped("[^a-z0-9 -]");
    return text.normalized(QString::NormalizationForm_D)
        .toLower()
        .remove(dropped)
        .simplified()
        .replace(' ', '-');
}
