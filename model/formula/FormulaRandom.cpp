#include "model/formula/FormulaRandom.h"

#include <chrono>
#include <random>

namespace kredix {

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

} // namespace

void StartFormulaUnit()
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    Generator().seed(seed);
}

void SeedFormulaRandom(std::uint32_t seed)
{
    Generator().seed(seed);
}

// 53 random bits from two draws (27 and 26 bits), so every value is a multiple of 2^-53 below 1.
double NextFormulaRandom()
{
    const std::uint64_t high = Generator()() >> 5;
    const std::uint64_t low = Generator()() >> 6;
    return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}

} // namespace kredix
