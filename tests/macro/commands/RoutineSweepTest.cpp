// Every registered host routine called on hostile values, through the fuzz entry point of the
// host routines, over a spread of generated inputs: each call ends or raises a run error.

#include "tests/fuzz/fuzz_macro_routines.cpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(RoutineSweep, EveryRoutineSurvivesGeneratedArguments)
{
    std::mt19937 generator(20240229);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::uint8_t> input(std::size_t(round * 97 % 4000));
        for (std::uint8_t& byte : input)
            byte = std::uint8_t(generator());
        EXPECT_EQ(LLVMFuzzerTestOneInput(input.data(), input.size()), 0);
    }
    EXPECT_EQ(kredix::ScriptDrawing(), nullptr);
}

} // namespace
