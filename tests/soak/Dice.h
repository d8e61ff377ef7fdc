#pragma once

#include <QList>
#include <QRandomGenerator>

/// The chance of a soak run, from the seed in GUIDE_SOAK_SEED. Threads and the network add their own.
class Dice
{
public:
    /// Prints the seed.
    Dice();

    /// From 0 up to, but without, \a limit.
    template <typename Number>
    Number below(Number limit)
    {
        return Number(m_generator.generateDouble() * limit);
    }

    bool oneIn(int times) { return below(times) == 0; }

    template <typename Value>
    Value pick(const QList<Value>& values)
    {
        return values.at(below(values.size()));
    }

    /// An index into \a weights, each as likely as it is heavy.
    qsizetype weigh(const QList<double>& weights);

private:
    QRandomGenerator m_generator;
};
