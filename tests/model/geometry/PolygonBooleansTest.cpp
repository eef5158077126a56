// The boolean operations on outlines as a table of cases whose results are compared as sets of
// polygons, each normalised for its start vertex and orientation (a hole keeps its flag), and
// the rules around them: fill rules by operation, the integer grid, coordinates it cannot hold,
// the buttons, the selection checks and the flat number lists.

#include "model/geometry/PolygonBooleans.h"
#include "model/geometry/PolygonTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kredix {
namespace {

// Twice the signed area: positive for a counter-clockwise outline when Y grows upwards.
double SignedArea2(const TDoublePointArr& polygon)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TDoublePoint& a = polygon[i];
        const TDoublePoint& b = polygon[(i + 1) % polygon.size()];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

double TotalArea(const TPolygonList& polygons)
{
    double area = 0.0;
    for (const TDoublePointArr& polygon : polygons)
        area += std::abs(SignedArea2(polygon)) / 2.0;
    return area;
}

struct TNormalPolygon {
    bool Hole = false;
    std::vector<std::pair<double, double>> Points;
    friend auto operator<=>(const TNormalPolygon&, const TNormalPolygon&) = default;
};

// Counter-clockwise from its smallest (X, Y) vertex; Hole when it came clockwise.
TNormalPolygon Normalised(TDoublePointArr polygon)
{
    TNormalPolygon normal;
    normal.Hole = SignedArea2(polygon) < 0;
    if (normal.Hole)
        std::reverse(polygon.begin(), polygon.end());
    const auto smallest = std::min_element(polygon.begin(), polygon.end(), [](TDoublePoint a, TDoublePoint b) {
        return std::pair{a.X, a.Y} < std::pair{b.X, b.Y};
    });
    std::rotate(polygon.begin(), smallest, polygon.end());
    for (const TDoublePoint& p : polygon)
        normal.Points.emplace_back(p.X, p.Y);
    return normal;
}

std::vector<TNormalPolygon> NormalisedSet(const TPolygonList& polygons)
{
    std::vector<TNormalPolygon> set;
    for (const TDoublePointArr& polygon : polygons)
        set.push_back(Normalised(polygon));
    std::sort(set.begin(), set.end());
    return set;
}

TDoublePointArr Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// A hole: the box clockwise.
TDoublePointArr Hole(double left, double bottom, double right, double top)
{
    TDoublePointArr box = Box(left, bottom, right, top);
    std::reverse(box.begin(), box.end());
    return box;
}

struct TBooleanCase {
    const char* Name;
    TBooleanOperation Operation;
    TDoublePointArr Subject;
    TPolygonList Clips;
    TPolygonList Expected;
};

const TBooleanCase kCases[] = {
    {"UnionOfOverlappingBoxes",
     TBooleanOperation::boUnion,
     Box(0, 0, 10, 10),
     {Box(5, 5, 15, 15)},
     {{{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}}}},
    {"IntersectionOfOverlappingBoxes",
     TBooleanOperation::boIntersection,
     Box(0, 0, 10, 10),
     {Box(5, 5, 15, 15)},
     {Box(5, 5, 10, 10)}},
    {"DifferenceCutsAHoleAsAPolygonOfItsOwn",
     TBooleanOperation::boDifference,
     Box(0, 0, 20, 20),
     {Box(5, 5, 15, 15)},
     {Box(0, 0, 20, 20), Hole(5, 5, 15, 15)}},
    {"DifferenceOfTheInnerBoxLeavesNothing",
     TBooleanOperation::boDifference,
     Box(5, 5, 15, 15),
     {Box(0, 0, 20, 20)},
     {}},
    {"DifferenceOfABoxAcrossTheEdge",
     TBooleanOperation::boDifference,
     Box(0, 0, 10, 10),
     {Box(5, -5, 15, 15)},
     {Box(0, 0, 5, 10)}},
    {"XorOfDisjointBoxesKeepsEachRegion",
     TBooleanOperation::boXor,
     Box(0, 0, 10, 10),
     {Box(20, 0, 30, 10)},
     {Box(0, 0, 10, 10), Box(20, 0, 30, 10)}},
    {"XorOfABoxInsideAnother",
     TBooleanOperation::boXor,
     Box(0, 0, 20, 20),
     {Box(5, 5, 15, 15)},
     {Box(0, 0, 20, 20), Hole(5, 5, 15, 15)}},
    {"UnionOfAChainOfClips",
     TBooleanOperation::boUnion,
     Box(0, 0, 10, 10),
     {Box(10, 0, 20, 10), Box(20, 0, 30, 10)},
     {Box(0, 0, 30, 10)}},
    // Lettering: an outline inside another is a hole in it, whichever way each runs and
    // whichever is the subject; an outline inside that hole is an island again.
    {"UnionKeepsTheHoleOfTheSubject",
     TBooleanOperation::boUnion,
     Box(0, 0, 20, 20),
     {Box(5, 5, 15, 15)},
     {Box(0, 0, 20, 20), Hole(5, 5, 15, 15)}},
    {"UnionKeepsAHoleDrawnTheOtherWay",
     TBooleanOperation::boUnion,
     Hole(0, 0, 20, 20),
     {Box(5, 5, 15, 15)},
     {Box(0, 0, 20, 20), Hole(5, 5, 15, 15)}},
    {"UnionKeepsTheHoleOfAClipUnderTheSubject",
     TBooleanOperation::boUnion,
     Box(5, 5, 15, 15),
     {Box(0, 0, 20, 20)},
     {Box(0, 0, 20, 20), Hole(5, 5, 15, 15)}},
    {"UnionKeepsAnIslandInAHole",
     TBooleanOperation::boUnion,
     Box(0, 0, 30, 30),
     {Hole(5, 5, 25, 25), Box(10, 10, 20, 20)},
     {Box(0, 0, 30, 30), Hole(5, 5, 25, 25), Box(10, 10, 20, 20)}},
    {"UnionOfTwoLettersWithHolesApart",
     TBooleanOperation::boUnion,
     Box(0, 0, 10, 10),
     {Box(3, 3, 7, 7), Hole(20, 0, 30, 10), Hole(23, 3, 27, 7)},
     {Box(0, 0, 10, 10), Hole(3, 3, 7, 7), Box(20, 0, 30, 10), Hole(23, 3, 27, 7)}},
    // The holes of one outline never overlap: of two that do, the smaller is a shape inside the
    // outline and fills its part of the larger one.
    {"UnionOfABoxOverlappingAHoleIsAShape",
     TBooleanOperation::boUnion,
     Box(0, 0, 30, 30),
     {Box(5, 5, 15, 15), Hole(10, 10, 20, 19)},
     {Box(0, 0, 30, 30), {{5, 5}, {5, 15}, {10, 15}, {10, 10}, {15, 10}, {15, 5}}}},
    // A ring and a bar inside its outline across its hole, the bar drawn last or first: the bar
    // is added and splits the hole in two.
    {"UnionOfARingAndABarAcrossItsHole",
     TBooleanOperation::boUnion,
     Box(0, 0, 100, 100),
     {Box(20, 20, 80, 80), Box(10, 45, 90, 55)},
     {Box(0, 0, 100, 100), Hole(20, 20, 80, 45), Hole(20, 55, 80, 80)}},
    {"UnionOfABarDrawnFirstAcrossARingsHole",
     TBooleanOperation::boUnion,
     Box(10, 45, 90, 55),
     {Hole(20, 20, 80, 80), Box(0, 0, 100, 100)},
     {Box(0, 0, 100, 100), Hole(20, 20, 80, 45), Hole(20, 55, 80, 80)}},
    // A dot on the edge of a counter adds to the letter and narrows its counter.
    {"UnionOfALetterAndADotOnItsCountersEdge",
     TBooleanOperation::boUnion,
     Box(0, 0, 30, 40),
     {Hole(10, 10, 20, 30), Box(16, 18, 24, 22)},
     {Box(0, 0, 30, 40), {{10, 10}, {10, 30}, {20, 30}, {20, 22}, {16, 22}, {16, 18}, {20, 18}, {20, 10}}}},
    // Outlines that only overlap merge, whichever way each runs, among the clips too.
    {"UnionOfOverlappingBoxesDrawnOppositeWays",
     TBooleanOperation::boUnion,
     Box(0, 0, 10, 10),
     {Hole(5, 5, 15, 15)},
     {{{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}}}},
    {"UnionOfOverlappingClipsDrawnOppositeWays",
     TBooleanOperation::boUnion,
     Box(40, 0, 50, 10),
     {Box(0, 0, 10, 10), Hole(5, 5, 15, 15)},
     {Box(40, 0, 50, 10), {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}}}},
    // A ring and a box over part of its hole: the box fills that part.
    {"UnionOfARingAndABoxOverItsHole",
     TBooleanOperation::boUnion,
     Box(0, 0, 20, 20),
     {Box(5, 5, 15, 15), Hole(10, -5, 30, 25)},
     {{{0, 0}, {10, 0}, {10, -5}, {30, -5}, {30, 25}, {10, 25}, {10, 20}, {0, 20}}, Hole(5, 5, 10, 15)}},
    // Two rings that overlap: each hole lies inside both outlines; the holes' common part stays.
    {"UnionOfOverlappingRingsKeepsTheHoleTheyShare",
     TBooleanOperation::boUnion,
     Box(0, 0, 40, 40),
     {Hole(10, 10, 30, 30), Box(5, 5, 45, 45), Hole(15, 15, 35, 35)},
     {{{0, 0}, {40, 0}, {40, 5}, {45, 5}, {45, 45}, {5, 45}, {5, 40}, {0, 40}}, Hole(15, 15, 30, 30)}},
    // A letter pasted twice on itself keeps its hole.
    {"UnionOfALetterAndItsCopy",
     TBooleanOperation::boUnion,
     Box(0, 0, 20, 20),
     {Hole(5, 5, 15, 15), Box(0, 0, 20, 20), Box(5, 5, 15, 15)},
     {Box(0, 0, 20, 20), Hole(5, 5, 15, 15)}},
    // A line gives an empty clip polygon: the union is the subject's outline.
    {"UnionWithAnEmptyClipIsTheSubject",
     TBooleanOperation::boUnion,
     {{0, 0}, {10, 0}, {5, 8}},
     {{}},
     {{{0, 0}, {10, 0}, {5, 8}}}},
    {"SubjectOfTwoPointsTakesNoPartInAUnion",
     TBooleanOperation::boUnion,
     {{0, 0}, {50, 50}},
     {Box(0, 0, 10, 10)},
     {Box(0, 0, 10, 10)}},
    {"SubjectOfTwoPointsIntersectsNothing",
     TBooleanOperation::boIntersection,
     {{0, 0}, {50, 50}},
     {Box(0, 0, 10, 10)},
     {}},
    {"ClipOfNoAreaCutsNothing",
     TBooleanOperation::boDifference,
     Box(0, 0, 10, 10),
     {{{-5, 5}, {5, 5}, {15, 5}}},
     {Box(0, 0, 10, 10)}},
    {"RepeatedVerticesAndCollinearPointsAreDropped",
     TBooleanOperation::boUnion,
     {{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}},
     {},
     {Box(0, 0, 10, 10)}},
    {"EmptySubjectAndNoClips", TBooleanOperation::boUnion, {}, {}, {}},
};

class PolygonBooleanCaseTest : public ::testing::TestWithParam<TBooleanCase> {};

TEST_P(PolygonBooleanCaseTest, ResultPolygons)
{
    const TBooleanCase& row = GetParam();
    EXPECT_EQ(NormalisedSet(CombinePolygons(row.Operation, row.Subject, row.Clips)), NormalisedSet(row.Expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PolygonBooleanCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A pentagram drawn as one self-crossing outline: its centre is wound twice.
TDoublePointArr Pentagram()
{
    TDoublePointArr star;
    for (int k = 0; k < 5; ++k) {
        const double angle = std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
        star.push_back({50 + 40 * std::cos(angle), 50 + 40 * std::sin(angle)});
    }
    return star;
}

TEST(PolygonBooleansTest, UnionFillsNonZeroTheOthersEvenOdd)
{
    // Non-zero: the whole star, one outline through the five tips and five inner corners.
    const TPolygonList united = CombinePolygons(TBooleanOperation::boUnion, Pentagram(), {});
    ASSERT_EQ(united.size(), 1u);
    EXPECT_EQ(united[0].size(), 10u);
    EXPECT_GT(SignedArea2(united[0]), 0);
    // Even-odd: the centre pentagon is outside, only the five tips remain.
    const TPolygonList tips = CombinePolygons(TBooleanOperation::boIntersection, Pentagram(), {Box(0, 0, 100, 100)});
    const double inner = 40 * std::cos(2 * std::numbers::pi / 5) / std::cos(std::numbers::pi / 5);
    const double centre = 2.5 * inner * inner * std::sin(2 * std::numbers::pi / 5);
    EXPECT_NEAR(TotalArea(tips), TotalArea(united) - centre, 0.01);
    EXPECT_GT(centre, 100.0);
}

TEST(PolygonBooleansTest, ResultsComeBackOnTheTenThousandthOfAMillimetreGrid)
{
    // Each coordinate goes to the nearest unit of 0.0001 mm.
    const TDoublePointArr subject = {{0.00004, 0.00016}, {10.00004, 0.00016}, {10.00004, 5.12347}};
    const TPolygonList result = CombinePolygons(TBooleanOperation::boUnion, subject, {});
    EXPECT_EQ(NormalisedSet(result), NormalisedSet({{{0.0, 0.0002}, {10.0, 0.0002}, {10.0, 5.1235}}}));
}

TEST(PolygonBooleansTest, CoordinatesTheGridCannotHoldRaise)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {nan, inf, -inf, kMaxBooleanCoordinate + 1, -kMaxBooleanCoordinate - 1}) {
        EXPECT_THROW(CombinePolygons(TBooleanOperation::boUnion, {{0, 0}, {bad, 0}, {5, 5}}, {}), EPolygonCoordinates);
        EXPECT_THROW(CombinePolygons(TBooleanOperation::boXor, Box(0, 0, 1, 1), {{}, {{0, 0}, {1, bad}, {5, 5}}}),
                     EPolygonCoordinates);
    }
    try {
        CombinePolygons(TBooleanOperation::boUnion, {{nan, 0}}, {});
    } catch (const EPolygonCoordinates& error) {
        EXPECT_EQ(error.Message(), texts::BooleanCoordinateRange);
    }
    // The largest coordinates still work.
    const double m = kMaxBooleanCoordinate;
    EXPECT_EQ(CombinePolygons(TBooleanOperation::boUnion, Box(-m, -m, m, m), {}).size(), 1u);
}

TEST(PolygonBooleansTest, ButtonsNameTheirOperation)
{
    EXPECT_EQ(BooleanOperationOfButton(u"UnionButton"), TBooleanOperation::boUnion);
    EXPECT_EQ(BooleanOperationOfButton(u"IntersectButton"), TBooleanOperation::boIntersection);
    EXPECT_EQ(BooleanOperationOfButton(u"DifferenceButton"), TBooleanOperation::boDifference);
    EXPECT_EQ(BooleanOperationOfButton(u"XORButton"), TBooleanOperation::boXor);
    for (const char16_t* other : {u"CutJoinButton", u"unionbutton", u"", u"XORButton "})
        EXPECT_FALSE(BooleanOperationOfButton(other).has_value());
}

struct TSelectionRow {
    const char* Name;
    std::vector<TBooleanFigure> Figures;
    std::optional<QString> Error;
};

class BooleanSelectionTest : public ::testing::TestWithParam<TSelectionRow> {};

TEST_P(BooleanSelectionTest, MessageOfTheSelection)
{
    EXPECT_EQ(BooleanSelectionError(GetParam().Figures), GetParam().Error);
}

using F = TBooleanFigure;
INSTANTIATE_TEST_SUITE_P(Rows, BooleanSelectionTest,
                         ::testing::Values(TSelectionRow{"None", {}, texts::BooleanNeedsTwo},
                                           TSelectionRow{"OneOutline", {F::bfPasses}, texts::BooleanNeedsTwo},
                                           TSelectionRow{"OneGroupCountsFirst", {F::bfGroup}, texts::BooleanNeedsTwo},
                                           TSelectionRow{"TwoOutlines", {F::bfPasses, F::bfPasses}, std::nullopt},
                                           TSelectionRow{
                                               "ACircle", {F::bfPasses, F::bfNotAnOutline}, texts::BooleanOutlinesOnly},
                                           TSelectionRow{"AGroup", {F::bfPasses, F::bfGroup}, texts::BooleanNoGroups},
                                           TSelectionRow{"TheFirstRefusedDecides",
                                                         {F::bfPasses, F::bfGroup, F::bfNotAnOutline},
                                                         texts::BooleanNoGroups},
                                           TSelectionRow{"TheFirstRefusedDecidesTheOtherWay",
                                                         {F::bfNotAnOutline, F::bfPasses, F::bfGroup},
                                                         texts::BooleanOutlinesOnly}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PolygonBooleansTest, FlatNumberListsPairUpAndDropALastUnpairedNumber)
{
    const double corners[] = {0, 0, 10, 0, 10, 5, 0, 5};
    EXPECT_EQ(MakeFloatPointArray(corners), (TDoublePointArr{{0, 0}, {10, 0}, {10, 5}, {0, 5}}));
    const double odd[] = {1, 2, 3};
    EXPECT_EQ(MakeFloatPointArray(odd), (TDoublePointArr{{1, 2}}));
    EXPECT_TRUE(MakeFloatPointArray({}).empty());
}

} // namespace
} // namespace kredix
