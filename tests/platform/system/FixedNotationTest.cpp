// Fixed notation within a precision: one rounding, halves away from zero, from the value's
// 18 significant digits, whatever the process locale.

#include "platform/system/FixedNotation.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct TFixedCase {
    double Value;
    int Decimals;
    int Precision;
    const char* Expected; // nullptr: no fixed form
};

class AppendFixedCases : public ::testing::TestWithParam<TFixedCase> {};

} // namespace

TEST_P(AppendFixedCases, RoundsOnceHalfAwayWithinThePrecision)
{
    const TFixedCase& c = GetParam();
    std::string out = "<";
    const bool written = kredix::AppendFixed(out, c.Value, c.Decimals, c.Precision, ",");
    if (c.Expected == nullptr) {
        EXPECT_FALSE(written);
        EXPECT_EQ(out, "<");
    } else {
        EXPECT_TRUE(written);
        EXPECT_EQ(out, std::string("<") + c.Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FixedNotation, AppendFixedCases,
    ::testing::Values(
        TFixedCase{12.5, 3, 10, "12,500"}, TFixedCase{0.0625, 3, 10, "0,063"}, // exact binary tie goes away from zero
        TFixedCase{-0.0625, 3, 10, "-0,063"}, TFixedCase{1.0005, 3, 10, "1,000"}, // just below the tie in binary
        TFixedCase{2.675, 2, 4, "2,67"}, TFixedCase{-0.0001, 3, 10, "0,000"},     // a zero result has no sign
        TFixedCase{-0.004, 3, 5, "-0,004"}, TFixedCase{99.996, 2, 4, "100,00"},
        TFixedCase{12345678.9, 3, 10, "12345678,900"},
        TFixedCase{12345678.9996, 3, 10, "12345679,000"}, // 10 significant digits kept
        TFixedCase{0.0006, 3, 10, "0,001"}, TFixedCase{5, 0, 4, "5"}, TFixedCase{123456789012.0, 3, 10, nullptr},
        TFixedCase{std::numeric_limits<double>::quiet_NaN(), 3, 10, nullptr},
        TFixedCase{std::numeric_limits<double>::infinity(), 3, 10, nullptr}));
