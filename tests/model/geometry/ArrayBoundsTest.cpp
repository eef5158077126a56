// The bounds of the array operations: polar and rectangular plans as tables (angles that are tiny,
// negative or no number, counts that are huge or below 0), and what the user is told.

#include "model/geometry/ArrayBounds.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <limits>

namespace kredix {
namespace {

struct TPolarCase {
    const char* Name;
    double Radians;
    long long Figures;
    int Positions;
    bool Cut;
    bool Refused;
};

void PrintTo(const TPolarCase& c, std::ostream* out)
{
    *out << c.Name;
}

class PolarArrayPlan : public ::testing::TestWithParam<TPolarCase> {};

TEST_P(PolarArrayPlan, DividesTheCircleWithinTheBounds)
{
    const TPolarCase& c = GetParam();
    const TPolarArrayPlan plan = PlanPolarArray(c.Radians, c.Figures);
    EXPECT_EQ(plan.Positions, c.Positions);
    EXPECT_EQ(plan.Cut, c.Cut);
    EXPECT_EQ(plan.Refused, c.Refused);
    if (!c.Refused) {
        EXPECT_NEAR(std::fabs(plan.Step) * plan.Positions, kTwoPi, 1e-12);
        EXPECT_EQ(plan.Step < 0, c.Radians < 0);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(ArrayBounds, PolarArrayPlan,
                         ::testing::Values(TPolarCase{"QuarterTurn", kPi / 2, 1, 4, false, false},
                                           TPolarCase{"ClockwiseThird", -kTwoPi / 3, 2, 3, false, false},
                                           TPolarCase{"NotDividingEvenly", 1.0, 1, 6, false, false},
                                           TPolarCase{"MoreThanATurn", 7.0, 1, 1, false, false},
                                           TPolarCase{"TinyAngle", 1e-12, 1, kMaxArrayCount, true, false},
                                           TPolarCase{"ManyFigures", kPi / 180, 1000, 101, true, false},
                                           TPolarCase{"Zero", 0.0, 1, 0, false, true},
                                           TPolarCase{"NaN", kNaN, 1, 0, false, true},
                                           TPolarCase{"Infinite", kInfinity, 1, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TRectCase {
    const char* Name;
    int Columns;
    int Rows;
    long long Figures;
    int ExpectedColumns;
    int ExpectedRows;
    bool Cut;
};

void PrintTo(const TRectCase& c, std::ostream* out)
{
    *out << c.Name;
}

class RectArrayPlan : public ::testing::TestWithParam<TRectCase> {};

TEST_P(RectArrayPlan, KeepsTheCopiesWithinTheBounds)
{
    const TRectCase& c = GetParam();
    const TRectArrayPlan plan = PlanRectArray(c.Columns, c.Rows, c.Figures);
    EXPECT_EQ(plan.Columns, c.ExpectedColumns);
    EXPECT_EQ(plan.Rows, c.ExpectedRows);
    EXPECT_EQ(plan.Cut, c.Cut);
    EXPECT_LE((static_cast<long long>(plan.Columns) * plan.Rows - 1) * c.Figures, kMaxArrayCopies);
}

INSTANTIATE_TEST_SUITE_P(ArrayBounds, RectArrayPlan,
                         ::testing::Values(TRectCase{"Small", 3, 2, 5, 3, 2, false},
                                           TRectCase{"NegativeCounts", -4, 3, 1, 0, 3, false},
                                           TRectCase{"TooManyColumns", 5000, 1, 1, 1000, 1, true},
                                           TRectCase{"HugeBoth", 2147483647, 2147483647, 1, 1000, 100, true},
                                           TRectCase{"ManyFigures", 100, 100, 1000, 100, 1, true},
                                           TRectCase{"ColumnsBeyondTheCopies", 500, 10, 1000, 101, 1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ArrayBoundsReport, TellsACutOrARefusalAndNothingElse)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    ReportArrayPlan(false, false, 12);
    ReportArrayPlan(true, false, 999);
    ReportArrayPlan(false, true, 0);
    ASSERT_TRUE(prompts.AllAnswered());
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Liczba kopii ograniczona do 999."));
    EXPECT_EQ(prompts.Requests()[1].Text, texts::kArrayAngleRefused);
}

} // namespace
} // namespace kredix
