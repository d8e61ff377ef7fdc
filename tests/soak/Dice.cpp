/*
 * Seeds one generator, with 0 if GUIDE_SOAK_SEED is unset or no number, and draws weighted
 * indices.
 */
#include "soak/Dice.h"

#include <iostream>
#include <random>

Dice::Dice()
{
    const int seed = qEnvironmentVariableIntValue("GUIDE_SOAK_SEED");
    m_generator.seed(seed);
    std::cout << "Seed " << seed << std::endl;
}

qsizetype Dice::weigh(const QList<double>& weights)
{
    return std::discrete_distribution<qsizetype>(weights.begin(), weights.end())(m_generator);
}
