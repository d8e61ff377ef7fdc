#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

class Dice;

/// Makes names and sentences from the lists of a folder.
///
/// In its files "[name]" opens a list, whose entries follow a line each or separated by " | ". Within an
/// entry, "{name}" stands for the fact of that name, or else for any entry of that list.
class Words
{
public:
    using Facts = QHash<QString, QString>;

    Words(const QString& folder, Dice& dice);

    QStringList list(const QString& name) const;
    QString any(const QString& name, const Facts& facts = {});
    /// Like `any`, but never gives the same text twice.
    QString fresh(const QString& name, const Facts& facts = {});
    /// Between `fewest` and `most` different entries of the list.
    QStringList some(const QString& name, int fewest, int most, const Facts& facts = {});

private:
    QString fill(QString entry, const Facts& facts);

    Dice& m_dice;
    QHash<QString, QStringList> m_lists;
    QSet<QString> m_given;
};

/// "Café & Co." becomes "cafe-co", for use in file names and addresses.
QString slug(const QString& text);
