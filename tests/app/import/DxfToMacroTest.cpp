// The DXF translation: golden texts of each entity kind, the colour table, units and scale,
// values that only look like group codes or entity names, and files that end the import with
// the line of their fault, or as unreadable.

#include "tests/app/import/ImportTestSupport.h"

#include "app/import/DxfToMacro.h"
#include "app/import/EImportError.h"
#include "app/import/ImportTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace kdraw::test {
namespace {

using kredix::TDxfUnit;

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

// The start of a file: its ENTITIES section, as lines 1 to 4.
std::string Header()
{
    return Groups({{0, "SECTION"}, {2, "ENTITIES"}});
}

TDxfTranslation Translation(const std::string& dxf, TDxfImportOptions options = {})
{
    const TExactText exact(dxf);
    return DxfToMacro(exact.View(), options);
}

std::string Translate(const std::string& dxf, TDxfImportOptions options = {})
{
    return Translation(dxf, options).Text;
}

const std::string kMirrored = Groups({{210, "0"}, {220, "0"}, {230, "-1"}});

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
        TDxfCase{"LineInInches",
                 kLine,
                 Golden({"setpencolor(clBlack);", "line(0.000,0.000,254.000,0.000);"}),
                 {TDxfUnit::duInch, 100}},
        TDxfCase{"LineInMillimetresAtHalfScale",
                 kLine,
                 Golden({"setpencolor(clBlack);", "line(0.000,0.000,5.000,0.000);"}),
                 {TDxfUnit::duMillimetre, 50}},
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
                 {TDxfUnit::duInch, 100}},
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
                 Golden({"setpencolor(clBlack);", "line(0.000,0.000,1.000,0.000);"})},
        // The extrusion (0, 0, -1) mirrors an entity's own coordinates about the Y axis: the arc
        // from 30 to 120 degrees runs from 60 to 150 degrees in the drawing; its elevation does
        // not move it. A line is in world coordinates whatever its extrusion.
        TDxfCase{"MirroredCircle", Groups({{0, "CIRCLE"}, {10, "35"}, {20, "10"}, {30, "4"}, {40, "6"}}) + kMirrored,
                 Golden({"setpencolor(clBlack);", "circle(-35.000,10.000,6.000);", "deselectall;"})},
        TDxfCase{"MirroredArc",
                 Groups({{0, "ARC"}, {10, "20"}, {20, "-15"}, {40, "8"}, {50, "30"}, {51, "120"}}) + kMirrored,
                 Golden({"setpencolor(clBlack);", "arc(-20.000,-15.000,8.000,60.000,150.000);", "deselectall;"})},
        TDxfCase{"MirroredArcAcrossZeroDegrees", Groups({{0, "ARC"}, {40, "2"}, {50, "300"}, {51, "45"}}) + kMirrored,
                 Golden({"setpencolor(clBlack);", "arc(0.000,0.000,2.000,135.000,240.000);", "deselectall;"})},
        TDxfCase{"MirroredLightPolylineWithItsElevation",
                 Groups({{0, "LWPOLYLINE"}, {38, "5"}, {10, "1"}, {20, "2"}, {10, "3"}, {20, "4"}}) + kMirrored,
                 Golden({"setpointarray(0,-1.000,2.000);", "setpointarray(1,-3.000,4.000);", "polyline;"})},
        TDxfCase{"MirroredPolylineOfVertices",
                 Groups({{0, "POLYLINE"}, {66, "1"}, {30, "2"}}) + kMirrored
                     + Groups({{0, "VERTEX"}, {10, "1"}, {20, "1"}, {0, "VERTEX"}, {10, "2"}, {0, "SEQEND"}}),
                 Golden({"setpointarray(0,-1.000,1.000);", "setpointarray(1,-2.000,1.000);", "polyline;"})},
        TDxfCase{"LineWithAnExtrusion", kLine + kMirrored,
                 Golden({"setpencolor(clBlack);", "line(0.000,0.000,10.000,0.000);"})},
        // A polyface mesh: four vertices (flags 192), then two faces (flags 128) naming them from
        // 1, a negative number only hiding an edge; each face is drawn round.
        TDxfCase{"PolyfaceMeshFaces",
                 Groups({{0, "POLYLINE"}, {66, "1"},    {70, "64"},    {71, "4"},   {72, "2"},     {0, "VERTEX"},
                         {10, "0"},       {20, "0"},    {30, "0"},     {70, "192"}, {0, "VERTEX"}, {10, "10"},
                         {20, "0"},       {70, "192"},  {0, "VERTEX"}, {10, "10"},  {20, "10"},    {70, "192"},
                         {0, "VERTEX"},   {10, "0"},    {20, "10"},    {70, "192"}, {0, "VERTEX"}, {10, "0"},
                         {20, "0"},       {70, "128"},  {71, "1"},     {72, "2"},   {73, "-3"},    {0, "VERTEX"},
                         {10, "0"},       {20, "0"},    {70, "128"},   {71, "1"},   {72, "3"},     {73, "4"},
                         {74, "0"},       {0, "SEQEND"}}),
                 Golden({"setpointarray(0,0.000,0.000);", "setpointarray(1,10.000,0.000);",
                         "setpointarray(2,10.000,10.000);", "polygon;", "setpointarray(0,0.000,0.000);",
                         "setpointarray(1,10.000,10.000);", "setpointarray(2,0.000,10.000);", "polygon;"})},
        // A polygon mesh of M = 2 rows of N = 3 vertices, closed in N: its rows, then its columns.
        TDxfCase{"PolygonMeshRowsAndColumns",
                 Groups({{0, "POLYLINE"}, {70, "48"},    {71, "2"},  {72, "3"},    {0, "VERTEX"}, {10, "0"}, {20, "0"},
                         {70, "64"},      {0, "VERTEX"}, {10, "1"},  {70, "64"},   {0, "VERTEX"}, {10, "2"}, {70, "64"},
                         {0, "VERTEX"},   {10, "0"},     {20, "1"},  {70, "64"},   {0, "VERTEX"}, {10, "1"}, {70, "64"},
                         {0, "VERTEX"},   {10, "2"},     {70, "64"}, {0, "SEQEND"}}),
                 Golden({"setpointarray(0,0.000,0.000);", "setpointarray(1,1.000,0.000);",
                         "setpointarray(2,2.000,0.000);", "polygon;", "setpointarray(0,0.000,1.000);",
                         "setpointarray(1,1.000,1.000);", "setpointarray(2,2.000,1.000);", "polygon;",
                         "setpointarray(0,0.000,0.000);", "setpointarray(1,0.000,1.000);", "polyline;",
                         "setpointarray(0,1.000,0.000);", "setpointarray(1,1.000,1.000);", "polyline;",
                         "setpointarray(0,2.000,0.000);", "setpointarray(1,2.000,1.000);", "polyline;"})},
        // A spline-fit polyline is drawn through its fit vertices; its frame's points are passed over.
        TDxfCase{"SplineFramePointsArePassedOver",
                 Groups({{0, "POLYLINE"},
                         {70, "4"},
                         {0, "VERTEX"},
                         {10, "5"},
                         {20, "5"},
                         {70, "16"},
                         {0, "VERTEX"},
                         {10, "0"},
                         {20, "0"},
                         {70, "8"},
                         {0, "VERTEX"},
                         {10, "1"},
                         {20, "1"},
                         {70, "8"},
                         {0, "SEQEND"}}),
                 Golden({"setpointarray(0,0.000,0.000);", "setpointarray(1,1.000,1.000);", "polyline;"})}),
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

// "$INSUNITS" inches, feet or a metric unit (millimetres) first, whatever "$MEASUREMENT" says;
// other units leave the choice to "$MEASUREMENT", and a file with neither to the dialog.
TEST(DxfToMacroTest, TheHeaderGivesTheUnits)
{
    const auto unitsOf = [](const std::string& header) {
        const std::string file = DxfFile(kLine, header);
        const TExactText exact(file);
        return DxfHeaderUnits(exact.View());
    };
    EXPECT_EQ(unitsOf(Groups({{9, "$MEASUREMENT"}, {70, "1"}})), TDxfUnit::duMillimetre);
    EXPECT_EQ(unitsOf(Groups({{9, "$measurement"}, {70, "     1"}})), TDxfUnit::duMillimetre);
    EXPECT_EQ(unitsOf(Groups({{9, "$MEASUREMENT"}, {70, "0"}})), TDxfUnit::duInch);
    EXPECT_EQ(unitsOf(Groups({{9, "$MEASUREMENT"}, {70, "2"}})), TDxfUnit::duInch);
    EXPECT_EQ(unitsOf(Groups({{9, "$ACADVER"}, {1, "AC1009"}})), std::nullopt);
    EXPECT_EQ(unitsOf({}), std::nullopt);

    EXPECT_EQ(unitsOf(Groups({{9, "$MEASUREMENT"}, {70, "0"}, {9, "$INSUNITS"}, {70, "4"}})), TDxfUnit::duMillimetre);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "     1"}, {9, "$MEASUREMENT"}, {70, "1"}})), TDxfUnit::duInch);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "2"}, {9, "$MEASUREMENT"}, {70, "1"}})), TDxfUnit::duFoot);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "2"}})), TDxfUnit::duFoot);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "6"}, {9, "$MEASUREMENT"}, {70, "1"}})), TDxfUnit::duMillimetre);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "5"}, {9, "$MEASUREMENT"}, {70, "0"}})), TDxfUnit::duMillimetre);
    EXPECT_EQ(unitsOf(Groups({{9, "$MEASUREMENT"}, {70, "0"}, {9, "$INSUNITS"}, {70, "6"}})), TDxfUnit::duMillimetre);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "13"}, {9, "$MEASUREMENT"}, {70, "0"}})), TDxfUnit::duMillimetre);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "9"}, {9, "$MEASUREMENT"}, {70, "0"}})), TDxfUnit::duInch);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "0"}})), std::nullopt);
    EXPECT_EQ(unitsOf(Groups({{9, "$INSUNITS"}, {70, "x"}, {9, "$MEASUREMENT"}, {70, "1"}})), TDxfUnit::duMillimetre);
}

// Group codes are numbers, however a writer pads them and whatever its line ends.
TEST(DxfToMacroTest, CodesAreReadHoweverPadded)
{
    const std::string expected = Golden({"setpencolor(clblue);", "line(1.000,2.000,3.000,0.000);",
                                         "setpencolor(clBlack);", "circle(0.000,0.000,4.000);", "deselectall;"});
    const std::pair<int, const char*> groups[] = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {62, "150"},
                                                  {10, "1"},      {20, "2"},       {11, "3"},   {0, "CIRCLE"},
                                                  {40, "4"},      {0, "ENDSEC"},   {0, "EOF"}};
    for (const char* format : {"%d\n", "%d\r\n", "%3d\r\n", "%-3d\n", "%03d\r\n", "\t%d \n"}) {
        std::string file;
        for (const auto& [code, value] : groups) {
            char line[16];
            std::snprintf(line, sizeof line, format, code);
            file.append(line).append(value).append(std::string_view(format).ends_with("\r\n") ? "\r\n" : "\n");
        }
        EXPECT_EQ(Translate(file), expected) << format;
    }
}

// "12,5" is no number a DXF file writes; the whole message says so in Polish.
TEST(DxfToMacroTest, NumberFaultsArePolish)
{
    const auto messageOf = [](const std::string& file) {
        try {
            Translate(file);
        } catch (const EImportError& error) {
            return error.Message().toStdString();
        }
        return std::string("no fault");
    };
    EXPECT_EQ(messageOf(Header() + Groups({{0, "LINE"}, {10, "12,5"}, {0, "ENDSEC"}})),
              "Błąd w wierszu 8 pliku: '12,5' nie jest poprawną liczbą");
    EXPECT_EQ(messageOf(Header() + Groups({{0, "CIRCLE"}, {62, "czerwony"}, {0, "ENDSEC"}})),
              "Błąd w wierszu 8 pliku: 'czerwony' nie jest poprawną liczbą całkowitą");
}

// What is passed over is counted by type, in the order first met; the attributes of an insertion
// and the end of their sequence belong to it.
TEST(DxfToMacroTest, PassedOverEntitiesAreNamed)
{
    const TDxfTranslation translation = Translation(DxfFile(Groups({{0, "INSERT"},
                                                                    {2, "ZNAK"},
                                                                    {66, "1"},
                                                                    {0, "ATTRIB"},
                                                                    {1, "A"},
                                                                    {0, "SEQEND"},
                                                                    {0, "TEXT"},
                                                                    {1, "Napis"},
                                                                    {0, "INSERT"},
                                                                    {2, "ZNAK"}})
                                                            + kLine));
    EXPECT_EQ(translation.Skipped.Notice(false),
              QStringLiteral("Pominięto obiekty, których program nie odczytuje:\r\nINSERT: 2\r\nTEXT: 1"));
    EXPECT_EQ(
        translation.Skipped.Notice(true),
        QStringLiteral("Nie narysowano niczego: plik DXF nie zawiera obiektów, które program potrafi "
                       "narysować.\r\nPominięto obiekty, których program nie odczytuje:\r\nINSERT: 2\r\nTEXT: 1"));
    EXPECT_TRUE(Translation(DxfFile(kLine)).Skipped.Notice(false).isEmpty());
    EXPECT_EQ(
        Translation(DxfFile({})).Skipped.Notice(true),
        QStringLiteral("Nie narysowano niczego: plik DXF nie zawiera obiektów, które program potrafi narysować."));
}

// A file of made-up type names makes a message of a bounded length.
TEST(DxfToMacroTest, ManyPassedOverTypesAreCountedTogether)
{
    std::string entities;
    for (int i = 0; i < 1000; ++i)
        entities += Groups({{0, ("TYP" + std::to_string(i % 100)).c_str()}});
    const QString notice = Translation(DxfFile(entities)).Skipped.Notice(false);
    EXPECT_TRUE(notice.contains(QStringLiteral("\r\nTYP0: 10\r\n"))) << notice.toStdString();
    EXPECT_TRUE(
        notice.endsWith(QStringLiteral("\r\ninne: ") + QString::number(1000 - 10 * TSkippedEntities::kMaxKinds)))
        << notice.toStdString();
    EXPECT_EQ(notice.count(QStringLiteral("\r\n")), int(TSkippedEntities::kMaxKinds) + 1);
}

// A polygon mesh whose M and N do not match its vertices draws nothing and is named.
TEST(DxfToMacroTest, AMeshOfTheWrongSizeIsNamed)
{
    const TDxfTranslation translation = Translation(DxfFile(Groups(
        {{0, "POLYLINE"}, {70, "16"}, {71, "2"}, {72, "2"}, {0, "VERTEX"}, {10, "1"}, {70, "64"}, {0, "SEQEND"}})));
    EXPECT_EQ(translation.Text, Golden({}));
    EXPECT_EQ(translation.Skipped.Notice(false),
              QStringLiteral("Pominięto obiekty, których program nie odczytuje:\r\nPOLYLINE: 1"));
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

INSTANTIATE_TEST_SUITE_P(
    Dxf, DxfFaultTest,
    ::testing::Values(
        TDxfFault{"NoEntities", Groups({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}}), 0,
                  texts::kDxfUnreadable},
        TDxfFault{"EndsWithEntities", Groups({{0, "SECTION"}, {2, "ENTITIES"}}), 0, texts::kDxfUnreadable},
        TDxfFault{"EmptyFile", "", 0, texts::kDxfUnreadable},
        // Lines 1-4 the section, 5-8 the code and value of LINE and 10; the file ends there.
        TDxfFault{"NoEndsec", Header() + Groups({{0, "LINE"}, {10, "1"}}), 8, texts::kFileEndsEarly.arg(8)},
        TDxfFault{"ACodeThatIsNoNumber", Header() + Groups({{0, "LINE"}}) + "1O\r\n1\r\n", 7,
                  texts::kFaultAtLine.arg(7).arg(texts::kValueNotAnInteger.arg("1O"))},
        TDxfFault{"LightPolylineEndsBeforeItsY", Header() + Groups({{0, "LWPOLYLINE"}, {10, "1"}}), 8,
                  texts::kFileEndsEarly.arg(8)},
        TDxfFault{"ValueMissingAtTheEnd", Header() + "  0\r\nLINE\r\n 10\r\n", 7, texts::kFileEndsEarly.arg(7)},
        TDxfFault{"PolylineWithoutSeqend",
                  Header() + Groups({{0, "POLYLINE"}, {0, "VERTEX"}, {10, "1"}, {0, "ENDSEC"}}), 12,
                  texts::kFileEndsEarly.arg(12)},
        TDxfFault{"StatementsInACoordinate", Header() + Groups({{0, "LINE"}, {10, "1);deleteall;("}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kValueNotANumber.arg("1);deleteall;("))},
        TDxfFault{"QuotesInARadius", Header() + Groups({{0, "CIRCLE"}, {40, "'2'"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kValueNotANumber.arg("'2'"))},
        TDxfFault{"AColourThatIsNoInteger", Header() + Groups({{0, "ARC"}, {62, "1.5"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kValueNotAnInteger.arg("1.5"))},
        TDxfFault{"ACountThatIsNoInteger", Header() + Groups({{0, "LWPOLYLINE"}, {90, "x"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(texts::kValueNotAnInteger.arg("x"))},
        TDxfFault{"ALengthBeyondTheDrawing", Header() + Groups({{0, "LINE"}, {11, "1e300"}, {0, "ENDSEC"}}), 8,
                  texts::kFaultAtLine.arg(8).arg(kredix::NumberOutOfRange(1e300))}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- Bulges ----------------------------------------------------------------------------------------

struct TBulgeCase {
    const char* Name;
    std::string Entities;
    double Side; // the sign of Y of the points between the ends: which way the arc bends
};

class DxfBulgeTest : public ::testing::TestWithParam<TBulgeCase> {};

// A half circle from (0, 0) to (2, 0): every point between the ends lies on the circle of radius
// 1 about (1, 0), on the side the bulge's sign gives, and the middle of every chord within 0.01 of it.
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
        EXPECT_NEAR(std::hypot((points[i].X + points[i - 1].X) / 2 - 1, (points[i].Y + points[i - 1].Y) / 2), 1.0, 0.01)
            << i;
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

// A nesting sheet: 11,000 squares of 40 mm with corners rounded at 15 mm, as light-weight
// polylines of eight vertices whose every other segment is a quarter circle (bulge tan 22.5
// degrees), in a file of some 4 MB. It comes in whole: every square is drawn, each through the
// same points, its corners within 0.01 mm of their arcs.
TEST(DxfToMacroTest, ANestingSheetOfRoundedSquaresComesInWhole)
{
    constexpr int kSquares = 11000;
    const std::string bulge = "0.414213562373095";
    std::string entities;
    for (int i = 0; i < kSquares; ++i) {
        const double x = (i % 100) * 45.0, y = (i / 100) * 45.0;
        const auto at = [](double v) { return std::to_string(v); };
        entities += Groups({{0, "LWPOLYLINE"},
                            {5, "1F"},
                            {100, "AcDbEntity"},
                            {8, "0"},
                            {100, "AcDbPolyline"},
                            {90, "8"},
                            {70, "1"},
                            {43, "0.0"}});
        const double corners[8][2] = {{15, 0}, {25, 0}, {40, 15}, {40, 25}, {25, 40}, {15, 40}, {0, 25}, {0, 15}};
        for (int k = 0; k < 8; ++k) {
            entities += Groups({{10, at(x + corners[k][0]).c_str()}, {20, at(y + corners[k][1]).c_str()}});
            if (k % 2 == 1)
                entities += Groups({{42, bulge.c_str()}});
        }
    }
    const std::string file = DxfFile(entities);
    ASSERT_GT(file.size(), 3'600'000u);
    const std::string text = Translate(file);
    std::size_t polygons = 0;
    for (std::size_t at = text.find("polygon;"); at != std::string::npos; at = text.find("polygon;", at + 1))
        ++polygons;
    EXPECT_EQ(polygons, std::size_t(kSquares));
    const std::vector<TTextShape> first = ShapesOf(text.substr(0, text.find("polygon;") + 10) + "refresh;\r\nend.\r\n");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_GT(first[0].Points.size(), 8u * 4);
    for (const TDoublePoint& p : first[0].Points) {
        // The nearest point of the rounded square: its corners are quarter circles about (15, 15) and so on.
        const double cx = std::clamp(p.X, 15.0, 25.0), cy = std::clamp(p.Y, 15.0, 25.0);
        const double fromCentre = std::hypot(p.X - cx, p.Y - cy);
        EXPECT_NEAR(fromCentre, 15.0, 0.01) << p.X << " " << p.Y;
    }
}

// Arcs of two hundred metres need thousands of points each; a file of hundreds of them, which
// would need more points than its size allows, is refused before its text grows without bound.
TEST(DxfToMacroTest, ArcsThatNeedTooManyPointsEndTheImport)
{
    std::string entities = Groups({{0, "LWPOLYLINE"}});
    for (int i = 0; i < 600; ++i)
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
        DxfHeaderUnits(exact.View());
        FAIL() << "no fault";
    } catch (const EImportError& error) {
        EXPECT_EQ(error.Line(), 6);
    }
}

} // namespace
} // namespace kdraw::test
