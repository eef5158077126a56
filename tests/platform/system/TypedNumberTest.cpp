// Numbers as the user types them: a comma and a point both mean the decimal mark, no character
// is a thousands separator, and what a box cannot take is told apart from what is not finished.

#include "platform/system/TypedNumber.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

constexpr TNumberLimits kDepth{-1e6, 1e6, 3};
constexpr TNumberLimits kScale{1, 1000, 1};
constexpr TNumberLimits kSafeHeight{0.1, 100, 1};
constexpr TNumberLimits kWhole{1, 10000, 0};

struct TJudgeRow {
    const char* Text;
    TNumberLimits Limits;
    TTypedState State;
    TTypedFault Fault;
    double Value;
};

class JudgeTypedNumberTest : public ::testing::TestWithParam<TJudgeRow> {};

TEST_P(JudgeTypedNumberTest, ReadsBothMarksAndNoThousandsSeparator)
{
    const TJudgeRow& row = GetParam();
    const TTypedNumber typed = JudgeTypedNumber(QString::fromUtf8(row.Text), row.Limits);
    EXPECT_EQ(typed.State, row.State);
    EXPECT_EQ(typed.Fault, row.Fault);
    if (row.State == TTypedState::tsNumber) {
        EXPECT_DOUBLE_EQ(typed.Value, row.Value);
    }
}

using enum TTypedState;
using enum TTypedFault;

INSTANTIATE_TEST_SUITE_P(
    Table, JudgeTypedNumberTest,
    ::testing::Values(
        // Either mark, with or without a sign, blanks around ignored.
        TJudgeRow{"-1,5", kDepth, tsNumber, tfNone, -1.5}, TJudgeRow{"-1.5", kDepth, tsNumber, tfNone, -1.5},
        TJudgeRow{"-0,25", kDepth, tsNumber, tfNone, -0.25}, TJudgeRow{" 50,5 ", kScale, tsNumber, tfNone, 50.5},
        TJudgeRow{",5", kDepth, tsNumber, tfNone, 0.5}, TJudgeRow{"5.", kScale, tsNumber, tfNone, 5},
        TJudgeRow{"+7", kScale, tsNumber, tfNone, 7}, TJudgeRow{"-0", kDepth, tsNumber, tfNone, 0},
        // No thousands separator of any locale, no second mark, no exponent, no words.
        TJudgeRow{"1,000.5", kDepth, tsRefused, tfNotANumber, 0},
        TJudgeRow{"1.000,5", kDepth, tsRefused, tfNotANumber, 0},
        TJudgeRow{"1 000", kDepth, tsRefused, tfNotANumber, 0},
        TJudgeRow{"1\u00a0000", kDepth, tsRefused, tfNotANumber, 0},
        TJudgeRow{"1'000", kDepth, tsRefused, tfNotANumber, 0}, TJudgeRow{"1e3", kDepth, tsRefused, tfNotANumber, 0},
        TJudgeRow{"--1", kDepth, tsRefused, tfNotANumber, 0}, TJudgeRow{"1-", kDepth, tsRefused, tfNotANumber, 0},
        TJudgeRow{"inf", kDepth, tsRefused, tfNotANumber, 0}, TJudgeRow{"x", kDepth, tsRefused, tfNotANumber, 0},
        // More decimals than the box shows; any mark in a box of whole numbers.
        TJudgeRow{"-1,2345", kDepth, tsRefused, tfDecimals, 0}, TJudgeRow{"50,55", kScale, tsRefused, tfDecimals, 0},
        TJudgeRow{"1,5", kWhole, tsRefused, tfFraction, 0}, TJudgeRow{"1000,", kWhole, tsRefused, tfFraction, 0},
        // Past a bound that more digits only take further away: refused at once.
        TJudgeRow{"1500", kScale, tsRefused, tfOutOfRange, 0}, TJudgeRow{"1000,5", kScale, tsRefused, tfOutOfRange, 0},
        TJudgeRow{"-5", kSafeHeight, tsRefused, tfOutOfRange, 0}, TJudgeRow{"-", kScale, tsRefused, tfOutOfRange, 0},
        TJudgeRow{"2000000", kDepth, tsRefused, tfOutOfRange, 0},
        TJudgeRow{"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "999999999999999999999",
                  kDepth, tsRefused, tfOutOfRange, 0},
        // Not finished: more typing may still make a number the box takes.
        TJudgeRow{"", kScale, tsUnfinished, tfIncomplete, 0}, TJudgeRow{"-", kDepth, tsUnfinished, tfIncomplete, 0},
        TJudgeRow{",", kDepth, tsUnfinished, tfIncomplete, 0},
        TJudgeRow{"0", kSafeHeight, tsUnfinished, tfOutOfRange, 0},
        TJudgeRow{"0,0", kScale, tsUnfinished, tfOutOfRange, 0}));

TEST(ReadTypedNumber, TakesEitherMarkAndAnyDecimals)
{
    EXPECT_EQ(ReadTypedNumber(u"12,3456"), 12.3456);
    EXPECT_EQ(ReadTypedNumber(u"-12.3456"), -12.3456);
    EXPECT_EQ(ReadTypedNumber(u"1,000.5"), std::nullopt);
    EXPECT_EQ(ReadTypedNumber(u""), std::nullopt);
    EXPECT_EQ(ReadTypedNumber(u"-"), std::nullopt);
}

TEST(ShowTypedNumber, UsesTheGivenMarkAndNoSeparatorOfThousands)
{
    EXPECT_EQ(ShowTypedNumber(-1234567.5, 3, QLatin1Char(',')), QStringLiteral("-1234567,500"));
    EXPECT_EQ(ShowTypedNumber(50.5, 1, QLatin1Char('.')), QStringLiteral("50.5"));
    EXPECT_EQ(ShowTypedNumber(-0.0, 1, QLatin1Char('.')), QStringLiteral("0.0"));
    EXPECT_EQ(ShownDecimalMark(u","), QLatin1Char(','));
    EXPECT_EQ(ShownDecimalMark(u"\u066b"), QLatin1Char('.')) << "a mark the boxes do not read is not shown";
}

} // namespace
} // namespace kredix
