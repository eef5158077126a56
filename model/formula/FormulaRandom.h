#pragma once
// The process's pseudo-random generator, which the formula functions draw their random numbers
// from, and the start-up of the formula unit, which seeds it from the clock so that each run
// draws other numbers. The program's main and the test main call StartFormulaUnit once at
// start; a test that needs repeatable numbers seeds the generator itself.
// Window thread only.

#include <cstdint>

namespace kredix {

// Seeds the generator from the clock.
void StartFormulaUnit();
// Seeds the generator with seed: the same seed gives the same numbers.
void SeedFormulaRandom(std::uint32_t seed);
// The next number of the generator, uniform in [0, 1).
double NextFormulaRandom();

} // namespace kredix
