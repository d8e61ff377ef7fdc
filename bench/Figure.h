#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QString>

#include <functional>

/// The guide's result beside that of its baseline.
struct Comparison
{
    double ours = 0;
    double baseline = 0;
};

/// One thing that is measured. A figure's file defines one of these, which makes it known by its name.
class Figure
{
public:
    Figure(const QString& name, QString unit, std::function<Comparison()> measure);
    Q_DISABLE_COPY_MOVE(Figure)

    static const QMap<QString, const Figure*>& all();

    const QString unit;
    /// Throws if the work to be measured was not done.
    const std::function<Comparison()> measure;
};

/// Measures one side once.
using Trial = std::function<double()>;

/// The medians of \a rounds trials of each side. The sides take turns, so that other load strikes both alike.
Comparison compare(int rounds, const Trial& ours, const Trial& baseline);

/// Throws \a problem unless \a condition holds.
void require(bool condition, const char* problem);

double millisecondsOn(const QElapsedTimer& timer);

/// The folder with the database of a very large show.
QDir largeShowDir();
