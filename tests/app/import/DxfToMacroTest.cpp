// The DXF translation: golden texts of each entity kind, the colour table, units and scale,
// values that only look like group codes or entity names, and files that end the import with
// the line of their fault, or as unreadable.

#include "tests/app/import/ImportTestSupport.h"

#include "app/import/DxfToMacro.h"
#include "app/import/EImportError.h"
#include "app/import/ImportTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <utility>

namespace kdraw::test {
namespace {

using TGroup = std::pair<int, const char*>;

// Groups with their codes right-aligned in three characters, lines ended by CR LF.
std::string Groups(std::initializer_list<TGroup> groups)
{
    std::string text;
    for (const auto& [code, value] : groups) {
        char line[16];
        std::snprintf(line, sizeof line, "%3d\r\n", code);
        text.append(line).append(value).append("\r\n");
    }
    return text;
}

// A file of a header and the entities.
std::string DxfFile(const std::string& entities, const std::string& header = {})
{
    return Groups({{0, "SECTION"}, {2, "HEADER"}}) + header + Groups({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}})
           + entities + Groups({{0, "ENDSEC"}, {0, "EOF"}});
}

std::string Translate(const std::string& dxf, TDxfImportOptions options = {})
{
    const TExactText exact(dxf);
    return DxfToMacro(exact.View(), options);
}

const std::string kLine = Groups({{0, "LINE"}, {8, "0"}, {10, "0.0"}, {20, "0.0"}, {11, "10.0"}, {21, "0.0"}});

struct TDxfCase {
    const char* Name;
    std::string Entities;
    std::string Expected;
    TDxfImportOptions Options{};
};

class DxfGoldenTest : public ::testing::TestWithParam<TDxfCase> {};

TEST_P(DxfGoldenTest, GivesTheGoldenText)
{
    const std::string text = Translate(DxfFile(GetParam().Entities), GetParam().Options);
    EXPECT_EQ(TextLines(text), TextLines(GetParam().Expected));
    ExpectOnlyGeneratedStatements(text);
}

INSTANTIATE_TEST_SUITE_P(
    Dxf, DxfGoldenTest,
    ::testing::Values(
        TDxfCase{
            "LineInInches", kLine, Golden({"setpencolor(clBlack);", "line(0.000,0.000,254.000,0.000);"}), {false, 100}},
        TDxfCase{"LineInMillimetresAtHalfScale",
                 kLine,
                 Golden({"setpencolor(clBlack);", "line(0.000,0.000,5.000,0.000);"}),
                 {true, 50}},
        TDxfCase{"ColouredLine", Groups({{0, "LINE"}, {62, "150"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "-4.5"}}),
                 Golden({"setpencolor(clblue);", "line(1.000,2.000,3.000,-4.500);"})},
        TDxfCase{"ArcWithItsAngles",
                 Groups({{0, "ARC"}, {62, "20"}, {10, "5"}, {20, "6"}, {40, "2.5"}, {50, "30"}, {51, "120.25"}}),
                 Golden({"setpencolor(clred);", "arc(5.000,6.000,2.500,30.000,120.250);", "deselectall;"})},
        TDxfCase{"ArcWithoutAnglesIsWhole", Groups({{0, "ARC"}, {40, "1"}}),
                 Golden({"setpencolor(clBlack);", "arc(0.000,0.000,1.000,0.000,360.000);", "deselectall;"})},
        TDxfCase{"AnglesAreNotScaled",
                 Groups({{0, "ARC"}, {10, "1"}, {40, "1"}, {50, "90"}, {51, "180"}}),
                 Golden({"setpencolor(clBlack);", "arc(25.400,0.000,25.400,90.000,180.000);", "deselectall;"}),
                 {false, 100}},
        TDxfCase{"Circle", Groups({{0, "CIRCLE"}, {8, "0"}, {62, "114"}, {10, "7"}, {20, "8"}, {40, "9"}}),
                 Golden({"setpencolor(clgreen);", "circle(7.000,8.000,9.000);", "deselectall;"})},
        TDxfCase{"ClosedLightPolyline",
                 Groups({{0, "LWPOLYLINE"},
                         {8, "0"},
                         {90, "3"},
                         {70, "1"},
                         {10, "0"},
                         {20, "0"},
                         {10, "10"},
                         {20, "0"},
                         {10, "10"},
                         {20, "10"}}),
                 Golden({"setpointarray(0,0.000,0.000);", "setpointarray(1,10.000,0.000);",
                         "setpointarray(2,10.000,10.000);", "polygon;"})},
        TDxfCase{
            "OpenLightPolylineWithItsColour",
            Groups({{0, "LWPOLYLINE"}, {62, "2"}, {90, ""}, {70, "0"}, {10, "1"}, {20, "2"}, {10, "3"}, {20, "4"}}),
            Golden({"setpencolor($0000ffff);", "setpointarray(0,1.000,2.000);", "setpointarray(1,3.000,4.000);",
                    "polyline;"})},
        TDxfCase{"PolylineOfVertices",
                 Groups({{0, "POLYLINE"},
                         {8, "0"},
                         {66, "1"},
                         {10, "0"},
                         {20, "0"},
                         {70, "1"},
                         {0, "VERTEX"},
                         {8, "0"},
                         {10, "1"},
                         {20, "1"},
                         {0, "VERTEX"},
                         {10, "2"},
                         {0, "VERTEX"},
                         {20, "3"},
                         {0, "SEQEND"},
                         {8, "0"}}),
                 Golden({"setpointarray(0,1.000,1.000);", "setpointarray(1,2.000,1.000);",
                         "setpointarray(2,2.000,3.000);", "polygon;"})},
        // Polylines without code 62 keep the colour set before them; lines always set theirs.
        TDxfCase{"PolylinesKeepThePreviousColour",
                 Groups({{0, "LWPOLYLINE"}, {62, "230"},       {10, "0"},   {20, "0"},     {10, "1"},
                         {20, "1"},         {0, "LWPOLYLINE"}, {10, "2"},   {20, "2"},     {10, "3"},
                         {20, "3"},         {0, "POLYLINE"},   {62, "184"}, {0, "VERTEX"}, {10, "4"},
                         {20, "4"},         {0, "VERTEX"},     {10, "5"},   {20, "5"},     {0, "SEQEND"}}),
                 Golden({"setpencolor($00722FEE);", "setpointarray(0,0.000,0.000);", "setpointarray(1,1.000,1.000);",
                         "polyline;", "setpointarray(0,2.000,2.000);", "setpointarray(1,3.000,3.000);", "polyline;",
                         "setpencolor($00710D34);", "setpointarray(0,4.000,4.000);", "setpointarray(1,5.000,5.000);",
                         "polyline;"})},
        // Without a vertex the shared point list still holds the last polyline: nothing is drawn.
        TDxfCase{"PolylinesWithoutVerticesDrawNothing",
                 Groups({{0, "LWPOLYLINE"}, {90, "0"}, {70, "1"}, {0, "POLYLINE"}, {0, "SEQEND"}}), Golden({})},
        TDxfCase{"OtherEntitiesArePassedOver",
                 Groups({{0, "TEXT"}, {1, "CIRCLE"}, {10, "1"}, {0, "POINT"}, {10, "5"}, {20, "5"}}), Golden({})},
        // Handles, layer names and texts that read like codes or names are values, not codes.
        TDxfCase{"ValuesThatReadLikeCodes",
                 Groups({{0, "LINE"},
                         {5, "20"},
                         {330, "1F"},
                         {8, "62"},
                         {6, "10"},
                         {10, "1"},
                         {20, "2"},
                         {11, "3"},
                         {21, "4"},
                         {0, "CIRCLE"},
                         {5, "40"},
                         {8, "LINE"},
                         {40, "2"}}),
                 Golden({"setpencolor(clBlack);", "line(1.000,2.000,3.000,4.000);", "setpencolor(clBlack);",
                         "circle(0.000,0.000,2.000);", "deselectall;"})},
        TDxfCase{"ColoursOutsideTheTableAreBlack",
                 Groups({{0, "CIRCLE"}, {62, "-7"}, {40, "1"}, {0, "CIRCLE"}, {62, "256"}, {40, "1"}}),
                 Golden({"setpencolor(clBlack);", "circle(0.000,0.000,1.000);", "deselectall;", "setpencolor(clBlack);",
                         "circle(0.000,0.000,1.000);", "deselectall;"})},
        TDxfCase{"EntityNamesInEitherCase", Groups({{0, "line"}, {11, "1"}}),
                 Golden({"setpencolor(clBlack);", "line(0.000,0.000,1.000,0.000);"})}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TColourRow {
    const char* Number;
    const char* Statement;
};

class DxfColourTest : public ::testing::TestWithParam<TColourRow> {};

TEST_P(DxfColourTest, TheTableNamesTheColour)
{
    const std::string text = Translate(DxfFile(Groups({{0, "LINE"}, {62, GetParam().Number}})));
    EXPECT_EQ(text, Golden({GetParam().Statement, "line(0.000,0.000,0.000,0.000);"}));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, DxfColourTest,
    ::testing::Values(TColourRow{"2", "setpencolor($0000ffff);"}, TColourRow{"20", "setpencolor(clred);"},
                      TColourRow{"30", "setpencolor($000080f4);"}, TColourRow{"114", "setpencolor(clgreen);"},
                      TColourRow{"150", "setpencolor(clblue);"}, TColourRow{"184", "setpencolor($00710D34);"},
                      TColourRow{"230", "setpencolor($00722FEE);"}, TColourRow{"1", "setpencolor(clBlack);"},
                      TColourRow{" 7 ", "setpencolor(clBlack);"}),
    [](const auto& info) { return "Colour" + QString::fromLatin1(info.param.Number).trimmed().toStdString(); });

TEST(DxfToMacroTest, TheHeaderGivesTheUnits)
{
    const auto metricOf = [](const std::string& header) {
        const std::string file = DxfFile(kLine, header);
        const TExactText exact(file);
        return DxfHeaderMetric(exact.View());
    };
    EXPECT_EQ(metricOf(Groups({{9, "$MEASUREMENT"}, {70, "1"}})), true);
    EXPECT_EQ(metricOf(Groups({{9, "$measurement"}, {70, "     1"}})), true);
    EXPECT_EQ(metricOf(Groups({{9, "$MEASUREMENT"}, {70, "0"}})), false);
    EXPECT_EQ(metricOf(Groups({{9, "$MEASUREMENT"}, {70, "2"}})), false);
    EXPECT_EQ(metricOf(Groups({{9, "$ACADVER"}, {1, "AC1009"}})), std::nullopt);
    EXPECT_EQ(metricOf({}), std::nullopt);
}

TEST(DxfToMacroTest, ALaterEntitiesSectionIsTheOneRead)
{
    const std::string file =
        DxfFile(kLine) + Groups({{0, "SECTION"}, {2, "ENTITIES"}, {0, "CIRCLE"}, {40, "1"}, {0, "ENDSEC"}});
    EXPECT_EQ(Translate(file), Golden({"setpencolor(clBlack);", "circle(0.000,0.000,1.000);", "deselectall;"}));
}

// --- Faults --------------------------------------------------------------------------------------

struct TDxfFault {
    const char* Name;
    std::string File;
    int Line; // 0: a fault of the whole file
    QString Message;
};

class DxfFaultTest : public ::testing::TestWithParam<TDxfFault> {};

TEST_P(DxfFaultTest, EndsWithTheFault)
{
    try {
        Translate(GetParam().File);
        FAIL() << "no fault";
    } catch (const EImportError& error) {
        EXPECT_EQ(error.Line(), GetParam().Line);
        EXPECT_EQ(error.Message(), GetParam().Message);
    }
}

std::string Header()
{
    return Groups({{0, "SECTION"}, {2, "ENTITIES"}});
}

INSTANTIATE_TEST_SUITE_P(
    Dxf, DxfFaultTest,
    ::testing::Values(
        TDxfFault{"NoEntities", Groups({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}}), 0,
                  texts::kDxfUnreadable},
        TDxfFault{"EndsWithEntities", Groups({{0, "SECTION"}, {2, "ENTITIES"}}), 0, texts::kDxfUnreadable},
        TDxfFault{"EmptyFile", "", 0, texts::kDxfUnreadable},
        // Lines 1-4 the section, 5-8 the code and value of LINE and 10; the file ends there.
        TDxfFault{"NoEndsec", Header() + Groups({{0, "LINE"}, {10, "1"}}), 8, texts::kFileEndsEarly.arg(8)},
        TDxfFault{"NoRightAlignedZero", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n0\nENDSEC\n0\nEOF\n", 12,
                  texts::kFileEndsEarly.arg(12)},
        TDxfFault{"LightPolylineEndsBeforeItsY", Header() + Groups({{0, "LWPOLYLINE"}, {10, "1"}}), 8,
                  texts::kFileEndsEarly.arg(8)},
        TDxfFault{"ValueMissingAtTheEnd", Header() + "  0\r\nLINE\r\n 10\r\n", 7, texts::kFileEndsEarly.arg(7)},
        TDxfFault{"PolylineWithoutSeqend",
                  Header() + Groups({{0, "POLYLINE"}, {0, "VERTEX"}, {10, "1"}, {0, "ENDSEC"}}), 12,
                  texts::kFileEndsEarly.arg(12)},
        TDxfFault{"StatementsInACoordinate", Header() + Groups({{0, "LINE"}, {10, "1);deleteall;("}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kNotAFloat.arg("1);deleteall;("))},
        TDxfFault{"QuotesInARadius", Header() + Groups({{0, "CIRCLE"}, {40, "'2'"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kNotAFloat.arg("'2'"))},
        TDxfFault{"AColourThatIsNoInteger", Header() + Groups({{0, "ARC"}, {62, "1.5"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kNotAnInteger.arg("1.5"))},
        TDxfFault{"ACountThatIsNoInteger", Header() + Groups({{0, "LWPOLYLINE"}, {90, "x"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kNotAnInteger.arg("x"))},
        TDxfFault{"ALengthBeyondTheDrawing", Header() + Groups({{0, "LINE"}, {11, "1e300"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kNumberOutOfRange.arg(1e300))}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- Bulges ----------------------------------------------------------------------------------------

struct TBulgeCase {
    const char* Name;
    std::string Entities;
    double Side; // the sign of Y of the points between the ends: which way the arc bends
};

class DxfBulgeTest : public ::testing::TestWithParam<TBulgeCase> {};

// A half circle from (0, 0) to (2, 0): every point between the ends lies on the circle of radius
// 1 about (1, 0), on the side the bulge's sign gives, and none is more than 0.2 rad from the next.
TEST_P(DxfBulgeTest, AHalfCircleIsDrawnThroughPointsOnIt)
{
    const std::vector<TTextShape> shapes = ShapesOf(Translate(DxfFile(GetParam().Entities)));
    ASSERT_EQ(shapes.size(), 1u);
    const TDoublePointArr& points = shapes[0].Points;
    ASSERT_GT(points.size(), 10u);
    EXPECT_EQ(points.front(), (TDoublePoint{0, 0}));
    EXPECT_EQ(points.back(), (TDoublePoint{2, 0}));
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_NEAR(std::hypot(points[i].X - 1, points[i].Y), 1.0, 0.001) << i;
        EXPECT_GT(points[i].Y * GetParam().Side, 0.0) << i;
        EXPECT_LT(std::hypot(points[i].X - points[i - 1].X, points[i].Y - points[i - 1].Y), 0.2) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dxf, DxfBulgeTest,
    ::testing::Values(
        TBulgeCase{
            "LightCounterClockwise",
            Groups({{0, "LWPOLYLINE"}, {90, "2"}, {70, "0"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "2"}, {20, "0"}}),
            -1.0},
        TBulgeCase{"LightClockwise",
                   Groups({{0, "LWPOLYLINE"}, {10, "0"}, {20, "0"}, {42, "-1"}, {10, "2"}, {20, "0"}}), 1.0},
        TBulgeCase{"OldStyleVertices",
                   Groups({{0, "POLYLINE"},
                           {66, "1"},
                           {0, "VERTEX"},
                           {10, "0"},
                           {20, "0"},
                           {42, "1.0"},
                           {0, "VERTEX"},
                           {10, "2"},
                           {20, "0"},
                           {0, "SEQEND"}}),
                   -1.0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Arcs of a hundred metres need thousands of points each; a file of hundreds of them is refused
// before its text grows without bound.
TEST(DxfToMacroTest, ArcsThatNeedTooManyPointsEndTheImport)
{
    std::string entities = Groups({{0, "LWPOLYLINE"}});
    for (int i = 0; i < 300; ++i)
        entities += Groups({{10, i % 2 ? "200000" : "0"}, {20, "0"}, {42, "1"}});
    try {
        Translate(DxfFile(entities));
        FAIL() << "no fault";
    } catch (const EImportError& error) {
        EXPECT_TRUE(error.Message().endsWith(texts::kTooManyArcPoints)) << error.Message().toStdString();
    }
}

TEST(DxfToMacroTest, AMeasurementWithoutItsValue)
{
    const std::string file = Groups({{0, "SECTION"}, {2, "HEADER"}, {9, "$MEASUREMENT"}});
    const TExactText exact(file);
    try {
        DxfHeaderMetric(exact.View());
        FAIL() << "no fault";
    } catch (const EImportError& error) {
        EXPECT_EQ(error.Line(), 6);
    }
}

} // namespace
} // namespace kdraw::test
