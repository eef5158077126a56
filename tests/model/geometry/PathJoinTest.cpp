// The join of outlines into one path: the splice through the nearest points, the order the
// outlines are spliced in, ties, outlines far apart, and the rule that two outlines with points
// are needed.

#include "model/geometry/PathJoin.h"
#include "model/geometry/PolygonTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kredix {
namespace {

TDoublePointArr Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

struct TJoinCase {
    const char* Name;
    std::vector<TDoublePointArr> Outlines; // selection order; the last is the base
    TDoublePointArr Expected;
};

const TJoinCase kJoins[] = {
    // The base (top-most) is the outer box; (0, 0)-(5, 5) and (20, 0)-(15, 5) tie, the first
    // pair found wins: 4 + 4 + 2 points.
    {"InnerBoxIntoOuterBox",
     {Box(5, 5, 15, 15), Box(0, 0, 20, 20)},
     {{0, 0}, {5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}, {0, 0}, {20, 0}, {20, 20}, {0, 20}}},
    // The nearest points are in the middle of both lists: the outline is walked from its nearest
    // point round to it.
    {"SpliceFromTheMiddleOfBoth",
     {{{14, 12}, {14, 14}, {12, 14}, {12, 12}}, Box(0, 0, 10, 10)},
     {{0, 0}, {10, 0}, {10, 10}, {12, 12}, {14, 12}, {14, 14}, {12, 14}, {12, 12}, {10, 10}, {0, 10}}},
    {"LineIntoPolyline",
     {{{3, -1}, {7, -1}}, {{0, 0}, {10, 0}, {10, 10}}},
     {{0, 0}, {3, -1}, {7, -1}, {3, -1}, {0, 0}, {10, 0}, {10, 10}}},
    // Three outlines: the second-to-last is spliced into the base first, then the first.
    {"SplicedFromTheSecondToLastDown",
     {{{100, 0}}, {{50, 0}}, {{0, 0}, {60, 0}}},
     {{0, 0}, {60, 0}, {100, 0}, {100, 0}, {60, 0}, {50, 0}, {50, 0}, {60, 0}}},
    // Ten thousand kilometres apart still join.
    {"OutlinesFarApart", {{{2e7, 0}}, {{0, 0}, {1, 0}}}, {{0, 0}, {1, 0}, {2e7, 0}, {2e7, 0}, {1, 0}}},
    // An outline without points takes no part.
    {"EmptyOutlineIsLeftOut", {{{5, 5}}, {}, {{0, 0}}}, {{0, 0}, {5, 5}, {5, 5}, {0, 0}}},
};

class PathJoinCaseTest : public ::testing::TestWithParam<TJoinCase> {};

TEST_P(PathJoinCaseTest, JoinedPath)
{
    const TJoinResult result = JoinOutlines(GetParam().Outlines);
    ASSERT_TRUE(result.Joined()) << result.Error.toStdString();
    EXPECT_EQ(result.Path, GetParam().Expected);
    std::size_t expectedSize = GetParam().Outlines.back().size();
    for (std::size_t k = 0; k + 1 < GetParam().Outlines.size(); ++k)
        if (!GetParam().Outlines[k].empty())
            expectedSize += GetParam().Outlines[k].size() + 2;
    EXPECT_EQ(result.Path.size(), expectedSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathJoinCaseTest, ::testing::ValuesIn(kJoins),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PathJoinTest, FewerThanTwoOutlinesWithPointsGiveTheMessage)
{
    const std::vector<std::vector<TDoublePointArr>> cases = {
        {},
        {Box(0, 0, 1, 1)},
        {{}, Box(0, 0, 1, 1)},
        {{}, {}},
    };
    for (const auto& outlines : cases) {
        const TJoinResult result = JoinOutlines(outlines);
        EXPECT_FALSE(result.Joined());
        EXPECT_EQ(result.Error, texts::JoinOutlinesOnly);
        EXPECT_TRUE(result.Path.empty());
    }
}

} // namespace
} // namespace kredix
