// Numbers as labels show them: fixed notation with ties to the even digit, the shortest form of
// up to 15 digits, both with the process decimal separator and without the process locale.

#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TNumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace kredix {
namespace {

struct TFormatRow {
    double Value;
    int Decimals; // -1: FormatGeneral
    const char* Text;
};

class NumberFormatTest : public ::testing::TestWithParam<TFormatRow> {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }
};

TEST_P(NumberFormatTest, FormatsWithTheDecimalSeparator)
{
    const TFormatRow row = GetParam();
    const QString text = row.Decimals < 0 ? FormatGeneral(row.Value) : FormatFixed(row.Value, row.Decimals);
    EXPECT_EQ(text, QString::fromLatin1(row.Text));
}

INSTANTIATE_TEST_SUITE_P(Table, NumberFormatTest,
                         ::testing::Values(TFormatRow{25.5, 1, "25,5"}, TFormatRow{30.0, 0, "30"},
                                           TFormatRow{0.25, 1, "0,2"}, TFormatRow{0.75, 1, "0,8"},
                                           TFormatRow{0.35, 1, "0,3"}, TFormatRow{-2.5, 0, "-2"},
                                           TFormatRow{1234567.125, 2, "1234567,12"}, TFormatRow{6.17, -1, "6,17"},
                                           TFormatRow{20.0, -1, "20"}, TFormatRow{0.1 + 0.2, -1, "0,3"},
                                           TFormatRow{1e20, -1, "1E20"}, TFormatRow{1.5e-7, -1, "1,5E-7"},
                                           TFormatRow{-3e100, -1, "-3E100"},
                                           TFormatRow{std::numeric_limits<double>::infinity(), 1, "INF"},
                                           TFormatRow{std::numeric_limits<double>::quiet_NaN(), -1, "NAN"}));

// Five significant digits as descriptions of figures show them: fixed inside [0.0001, 100000),
// scientific with a two-digit exponent outside, no trailing zeros.
struct TDigitsRow {
    double Value;
    const char* Text;
};

class GeneralDigitsTable : public ::testing::TestWithParam<TDigitsRow> {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }
};

TEST_P(GeneralDigitsTable, RoundsToFiveDigits)
{
    EXPECT_EQ(FormatGeneralDigits(GetParam().Value, 5, 2), QString::fromLatin1(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(Table, GeneralDigitsTable,
                         ::testing::Values(TDigitsRow{12.5, "12,5"}, TDigitsRow{40.0, "40"}, TDigitsRow{0.0, "0"},
                                           TDigitsRow{-7.25, "-7,25"}, TDigitsRow{1.0 / 3.0, "0,33333"},
                                           TDigitsRow{12345.6, "12346"}, TDigitsRow{99999.6, "1E05"},
                                           TDigitsRow{123456.7, "1,2346E05"}, TDigitsRow{0.0001, "0,0001"},
                                           TDigitsRow{0.00001234, "1,234E-05"}, TDigitsRow{-2.5e-9, "-2,5E-09"},
                                           TDigitsRow{1e120, "1E120"},
                                           TDigitsRow{std::numeric_limits<double>::quiet_NaN(), "NAN"}));

} // namespace
} // namespace kredix
