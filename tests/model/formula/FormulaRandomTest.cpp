// The generator behind the formula functions: started from the clock by the test main as by the
// program, repeatable under a fixed seed, and always in [0, 1).

#include "model/formula/FormulaRandom.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kredix {
namespace {

std::vector<double> Draw(int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(NextFormulaRandom());
    return values;
}

// What a generator that nobody seeded would give first.
std::vector<double> UnseededDraws(int count)
{
    SeedFormulaRandom(std::mt19937::default_seed);
    return Draw(count);
}

TEST(FormulaRandom, StartedFromTheClockBeforeAnyTest)
{
    const std::vector<double> atStart = Draw(4);
    EXPECT_NE(atStart, UnseededDraws(4));

    StartFormulaUnit();
    const std::vector<double> restarted = Draw(4);
    StartFormulaUnit();
    EXPECT_NE(Draw(4), restarted);
}

TEST(FormulaRandom, AFixedSeedRepeatsAndEveryValueLiesInTheUnitInterval)
{
    SeedFormulaRandom(12345);
    const std::vector<double> first = Draw(1000);
    SeedFormulaRandom(12345);
    EXPECT_EQ(Draw(1000), first);
    for (double v : first) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    StartFormulaUnit();
}

} // namespace
} // namespace kredix
