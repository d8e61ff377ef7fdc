#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <utility>

/// Chance that falls the same way on every run and every machine.
class Dice
{
public:
    /// Equal names give equal throws, so a thing can look the same wherever it is drawn.
    explicit Dice(const QString& name)
        : m_generator(qChecksum(name.toUtf8()))
    {}

    int between(int lowest, int highest) { return m_generator.bounded(lowest, highest + 1); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <typename T>
    T pick(const QList<T>& choices)
    {
        return choices.at(between(0, int(choices.size()) - 1));
    }

    template <typename T>
    QList<T> shuffled(QList<T> items)
    {
        for (int last = int(items.size()) - 1; last > 0; --last)
            items.swapItemsAt(last, between(0, last));
        return items;
    }

    /// Between `fewest` and `most` of the choices, none of them twice.
    template <typename T>
    QList<T> some(const QList<T>& choices, int fewest, int most)
    {
        const int count = between(fewest, most);
        return shuffled(choices).mid(0, count);
    }

private:
    QRandomGenerator m_generator;
};
