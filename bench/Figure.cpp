/*
 * Keeps the register of figures and the helpers that measuring them shares. Each figure enters
 * itself when it is constructed, and all() hands out the same map.
 */
#include "bench/Figure.h"

#include "support/Testing.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Created on first use, so figures at namespace scope can register before main, in whatever order
// their files are initialised.
QMap<QString, const Figure*>& registry()
{
    static QMap<QString, const Figure*> figures;
    return figures;
}

// Of four sorted values it averages the second and third; of five it takes the third twice. With
// none, at() throws.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

} // namespace

Figure::Figure(const QString& name, QString unit, std::function<Comparison()> measure)
    : unit(std::move(unit))
    , measure(std::move(measure))
{
    registry().insert(name, this);
}

const QMap<QString, const Figure*>& Figure::all()
{
    return registry();
}

Comparison compare(int rounds, const Trial& ours, const Trial& baseline)
{
    std::vector<double> ourResults;
    std::vector<double> baselineResults;
    for (int round = 0; round < rounds; ++round) {
        ourResults.push_back(ours());
        baselineResults.push_back(baseline());
    }
    return {median(ourResults), median(baselineResults)};
}

void require(bool condition, const char* problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

double millisecondsOn(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QDir largeShowDir()
{
    const QDir folder(buildDir().filePath("large-show"));
    // A folder that does not exist counts as empty too.
    require(!folder.isEmpty(), "The large show is missing: build the target large_show");
    return folder;
}
