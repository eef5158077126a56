// The DXF import: files of other programs imported into a drawing (one layer, and one layer per
// DXF layer) give figures whose geometry is what ezdxf reads from the same file, within 0.01 mm;
// and, on small hand-made files, placement on the page, mirrored origins, colours, layers,
// grouping, points, undo and the repaint setting of the caller.

#include "document/drawing/TLMDrawing.h"
#include "document/dxf/DxfTexts.h"
#include "document/import/ImportFile.h"
#include "document/import/TDxfImport.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPlSegment.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TVertex.h"
#include "model/figures/content/TText.h"
#include "model/geometry/Geometry.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/TestFifo.h"
#include "tests/TestSupport.h"
#include "tests/document/dxf/DxfTestSupport.h"
#include "tests/document/dxf/EzdxfWorld.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

namespace kredix {
namespace {

using test::DxfLines;
using test::EntitiesSection;
using test::TCurve;
using test::TWorld;
using test::TWorldText;

constexpr double kPageWidth = 297.0;
constexpr double kPageHeight = 210.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// ---- the figures as curves, texts and points on the page ----

// The arc counter-clockwise from start to end (end not above start goes once more round), in
// steps whose chords stray at most 0.001 mm.
TCurve SampleArc(TDoublePoint centre, double radius, double start, double end)
{
    while (end <= start)
        end += kTwoPi;
    const double step = radius > 0.001 ? 2.0 * std::acos(1.0 - 0.001 / radius) : end - start;
    const int count = std::clamp(static_cast<int>(std::ceil((end - start) / step)), 1, 200000);
    TCurve points;
    for (int i = 0; i <= count; ++i) {
        const double t = start + (end - start) * i / count;
        points.push_back({centre.X + radius * std::cos(t), centre.Y + radius * std::sin(t), 0});
    }
    return points;
}

TCurve SampleBezier(TDoublePoint p0, TDoublePoint c1, TDoublePoint c2, TDoublePoint p3)
{
    TCurve points;
    constexpr int kSteps = 200;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back({a * p0.X + b * c1.X + c * c2.X + d * p3.X, a * p0.Y + b * c1.Y + c * c2.Y + d * p3.Y, 0});
    }
    return points;
}

// Segment v of the polyline as the polyline defines it: straight, a Bezier through its control
// points, or an arc about its centre from the start vertex's direction to the end vertex's,
// counter-clockwise unless inverted.
TCurve SampleSegment(const TPolyline& polyline, int v)
{
    const TDoublePoint s = polyline.GetPoint(v);
    const TDoublePoint e = polyline.GetPoint(v >= polyline.GetPointCount() ? 1 : v + 1);
    const TPlSegment* segment = polyline.Segment(v);
    if (segment && segment->Kind == TPlSegment::kBezier)
        return SampleBezier(s, segment->Ctrl1, segment->Ctrl2, e);
    if (segment && segment->Kind == TPlSegment::kArc) {
        const TDoublePoint c = segment->Ctrl1;
        const double a1 = AngleBetween(c, s), a2 = AngleBetween(c, e);
        if (!segment->Inverted)
            return SampleArc(c, PointDistance(s, c), a1, a2);
        TCurve clockwise = SampleArc(c, PointDistance(s, c), a2, a1);
        std::reverse(clockwise.begin(), clockwise.end());
        return clockwise;
    }
    return {{s.X, s.Y, 0}, {e.X, e.Y, 0}};
}

void AddFigure(const TFigure& figure, TWorld& world)
{
    if (const auto* group = dynamic_cast<const TFigureGrp*>(&figure)) {
        for (const TFigurePtr& member : group->Children())
            AddFigure(*member, world);
    } else if (const auto* text = dynamic_cast<const TText*>(&figure)) {
        const TDoublePoint p = text->GetPoint(1);
        world.Texts.push_back({p.X, p.Y, p.X, p.Y, text->GetHeight(), text->GetAngle2() * 180.0 / std::numbers::pi,
                               text->GetText().toStdString()});
    } else if (dynamic_cast<const TVertex*>(&figure)) {
        world.Points.push_back({figure.GetPoint(1).X, figure.GetPoint(1).Y, 0});
    } else if (const auto* arc = dynamic_cast<const TArc*>(&figure)) {
        world.Curves.push_back(SampleArc(arc->GetPoint(1), arc->GetRadius(), arc->GetStartAngle(), arc->GetEndAngle()));
    } else if (dynamic_cast<const TCircle*>(&figure)) {
        world.Curves.push_back(SampleArc(figure.GetPoint(1), figure.GetRadius(), 0.0, kTwoPi));
    } else if (const auto* polyline = dynamic_cast<const TPolyline*>(&figure)) {
        const int n = polyline->GetPointCount();
        TCurve curve;
        for (int v = 1; v <= (polyline->IsClosed() ? n : n - 1); ++v) {
            const TCurve piece = SampleSegment(*polyline, v);
            curve.insert(curve.end(), piece.begin() + (curve.empty() ? 0 : 1), piece.end());
        }
        world.Curves.push_back(curve);
    } else if (dynamic_cast<const TLine*>(&figure)) {
        world.Curves.push_back(
            {{figure.GetPoint(1).X, figure.GetPoint(1).Y, 0}, {figure.GetPoint(2).X, figure.GetPoint(2).Y, 0}});
    } else {
        ADD_FAILURE() << "unexpected figure " << figure.ClassName().toStdString();
    }
}

TWorld FiguresOf(const TDrawingDocument& drawing)
{
    TWorld world;
    for (const TFigurePtr& figure : drawing.Figures())
        AddFigure(*figure, world);
    return world;
}

// ---- ezdxf's world put on the page: the extents' centre to the page's centre, then mirrored ----

struct TPlacement {
    Point3D Offset;
    bool MirrorY = false;
    bool MirrorX = false;

    Point3D Place(double x, double y) const
    {
        double px = x - Offset.x, py = y - Offset.y;
        if (MirrorY)
            py = kPageHeight - py;
        if (MirrorX)
            px = kPageWidth - px;
        return {px, py, 0};
    }
    double Angle(double degrees) const
    {
        const double a = degrees * std::numbers::pi / 180.0;
        return std::atan2(MirrorY ? -std::sin(a) : std::sin(a), MirrorX ? -std::cos(a) : std::cos(a)) * 180.0
               / std::numbers::pi;
    }
};

TWorld Placed(const TWorld& world, const TPlacement& placement)
{
    TWorld placed;
    for (const TCurve& curve : world.Curves) {
        TCurve moved;
        for (const Point3D& p : curve)
            moved.push_back(placement.Place(p.x, p.y));
        placed.Curves.push_back(moved);
    }
    for (const TWorldText& t : world.Texts) {
        const Point3D at = placement.Place(t.AlignX, t.AlignY);
        placed.Texts.push_back({at.x, at.y, at.x, at.y, t.Height, placement.Angle(t.Angle), t.Words});
    }
    for (const Point3D& p : world.Points)
        placed.Points.push_back(placement.Place(p.x, p.y));
    return placed;
}

struct TFileCase {
    const char* File;
    bool SeparateLayers;
    std::int32_t VerticalZero;
    std::int32_t HorizontalZero;
};

void PrintTo(const TFileCase& c, std::ostream* out)
{
    *out << c.File;
}

class ThirdPartyDxfImport : public ::testing::TestWithParam<TFileCase> {};

TEST_P(ThirdPartyDxfImport, FiguresLieWhereEzdxfPutsTheEntities)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    const TFileCase& c = GetParam();
    const QString path = test::FixturePath(QStringLiteral("dxf/") + QString::fromLatin1(c.File));
    const TWorld theirs = test::ParseEzdxf(test::RunEzdxf(path));
    ASSERT_FALSE(theirs.Curves.empty());

    // The reader's extents, read as the import reads them.
    TScriptedPromptService prompts;
    if (!theirs.Skipped.empty())
        prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    DXF_Reader reader(test::ReadFixture(QStringLiteral("dxf/") + QString::fromLatin1(c.File)));
    reader.ReadFile();
    const Point3D min = reader.GetExtMin(), max = reader.GetExtMax();
    const TPlacement placement{{(min.x + max.x) / 2 - kPageWidth / 2, (min.y + max.y) / 2 - kPageHeight / 2, 0},
                               c.VerticalZero == 1,
                               c.HorizontalZero == 1};

    TDrawingDocument drawing;
    drawing.SetPageFrame({c.VerticalZero, c.HorizontalZero, kPageWidth, kPageHeight});
    ImportDXF(drawing, path, c.SeparateLayers, true);
    EXPECT_TRUE(prompts.AllAnswered());

    const TWorld ours = FiguresOf(drawing);
    const TWorld expected = Placed(theirs, placement);
    test::ExpectCovered(ours.Curves, expected.Curves, "of the figures off ezdxf's curves");
    test::ExpectCovered(expected.Curves, ours.Curves, "of ezdxf's curves off the figures");
    test::ExpectSameTexts(ours.Texts, expected.Texts);
    test::ExpectSamePoints(ours.Points, expected.Points);

    if (c.SeparateLayers) {
        ASSERT_EQ(drawing.GetLayerCount(), 1 + static_cast<int>(reader.Layers().size()));
        for (std::size_t i = 0; i < reader.Layers().size(); ++i)
            EXPECT_EQ(drawing.GetLayer(static_cast<int>(i) + 1)->GetName(), reader.Layers()[i]->Name());
        for (const TFigurePtr& figure : drawing.Figures())
            EXPECT_EQ(dynamic_cast<const TFigureGrp*>(figure.get()), nullptr);
    } else {
        ASSERT_EQ(drawing.GetLayerCount(), 2);
        EXPECT_EQ(drawing.GetLayer(1)->GetName(), kDxfLayerName);
        ASSERT_EQ(drawing.Figures().size(), 1u);
        EXPECT_NE(dynamic_cast<const TFigureGrp*>(drawing.Figures()[0].get()), nullptr);
    }
}

std::vector<TFileCase> FileCases()
{
    std::vector<TFileCase> cases;
    for (const char* file : {"ezdxf-r12.dxf", "ezdxf-r2000.dxf", "ezdxf-r2018.dxf", "pstoedit.dxf", "inkscape-r12.dxf"})
        for (bool separate : {false, true})
            cases.push_back({file, separate, 0, 0});
    cases.push_back({"ezdxf-r12.dxf", false, 1, 1});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dxf, ThirdPartyDxfImport, ::testing::ValuesIn(FileCases()), [](const auto& info) {
    std::string name = info.param.File;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
    name += info.param.SeparateLayers ? "_layers" : "_group";
    if (info.param.VerticalZero)
        name += "_top_right";
    return name;
});

// ---- hand-made files ----

QByteArray Section(const char* name, const QByteArray& groups)
{
    return DxfLines({"0", "SECTION", "2", name}) + groups + DxfLines({"0", "ENDSEC"});
}

QByteArray Header(const char* minX, const char* minY, const char* maxX, const char* maxY)
{
    return Section("HEADER", DxfLines({"9", "$EXTMIN", "10", minX, "20", minY, "30", "0", "9", "$EXTMAX", "10", maxX,
                                       "20", maxY, "30", "0"}));
}

QByteArray Line(const char* layer, const char* x1, const char* y1, const char* x2, const char* y2,
                const char* colour = "256")
{
    return DxfLines({"0", "LINE", "8", layer, "62", colour, "10", x1, "20", y1, "11", x2, "21", y2});
}

class DxfImportTest : public ::testing::Test {
protected:
    void SetUp() override { Drawing.SetPageFrame({0, 0, kPageWidth, kPageHeight}); }

    void Import(const QByteArray& bytes, bool separateLayers = false, bool importPoints = false)
    {
        ImportDXFData(Drawing, bytes, separateLayers, importPoints);
    }

    // The imported figures: the members of the group, or the figures themselves.
    std::vector<TFigurePtr> Imported() const
    {
        const TFigurePtr& last = Drawing.Figures().back();
        if (const auto* group = dynamic_cast<const TFigureGrp*>(last.get()))
            return group->Children();
        return Drawing.Figures();
    }

    TDrawingDocument Drawing;
};

void ExpectPoint(TDoublePoint actual, TDoublePoint expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-9);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-9);
}

TEST_F(DxfImportTest, TheExtentsCentreLandsOnThePageCentre)
{
    Import(Header("0", "0", "200", "100") + EntitiesSection(Line("0", "0", "0", "200", "100")));
    ExpectPoint(Imported()[0]->GetPoint(1), {48.5, 55.0});
    ExpectPoint(Imported()[0]->GetPoint(2), {248.5, 155.0});
}

// Extents that do not start at the origin: the drawing still lands centred, not shifted by them.
TEST_F(DxfImportTest, ExtentsAwayFromTheOriginLandCentredToo)
{
    Import(Header("1000", "0", "1100", "100") + EntitiesSection(Line("0", "1000", "0", "1100", "100")));
    ExpectPoint(Imported()[0]->GetPoint(1), {98.5, 55.0});
    ExpectPoint(Imported()[0]->GetPoint(2), {198.5, 155.0});
}

TEST_F(DxfImportTest, AnOriginAtTheTopOrRightMirrorsThePlacement)
{
    Drawing.SetPageFrame({1, 0, kPageWidth, kPageHeight});
    Import(Header("0", "0", "200", "100") + EntitiesSection(Line("0", "0", "0", "10", "0")));
    ExpectPoint(Imported()[0]->GetPoint(1), {48.5, 155.0});
    Drawing.SetPageFrame({0, 1, kPageWidth, kPageHeight});
    Import(Header("0", "0", "200", "100") + EntitiesSection(Line("0", "0", "0", "10", "0")));
    ExpectPoint(Imported()[0]->GetPoint(2), {kPageWidth - 58.5, 55.0});
}

struct TArcCase {
    const char* Name;
    std::int32_t VerticalZero;
    std::int32_t HorizontalZero;
    double Start;
    double End;
};

void PrintTo(const TArcCase& c, std::ostream* out)
{
    *out << c.Name;
}

class DxfArcAngles : public DxfImportTest, public ::testing::WithParamInterface<TArcCase> {};

TEST_P(DxfArcAngles, FollowThePageOrigin)
{
    Drawing.SetPageFrame({GetParam().VerticalZero, GetParam().HorizontalZero, kPageWidth, kPageHeight});
    Import(
        EntitiesSection(DxfLines({"0", "ARC", "8", "0", "10", "50", "20", "50", "40", "10", "50", "0", "51", "90"})));
    const auto& arc = dynamic_cast<const TArc&>(*Imported()[0]);
    EXPECT_NEAR(arc.GetStartAngle(), GetParam().Start, 1e-12);
    EXPECT_NEAR(arc.GetEndAngle(), GetParam().End, 1e-12);
    EXPECT_DOUBLE_EQ(arc.GetRadius(), 10.0);
    EXPECT_EQ(arc.GetArcStyle(), 0);
}

INSTANTIATE_TEST_SUITE_P(Dxf, DxfArcAngles,
                         ::testing::Values(TArcCase{"BottomLeft", 0, 0, 0.0, std::numbers::pi / 2},
                                           TArcCase{"TopLeft", 1, 0, 3 * std::numbers::pi / 2, kTwoPi},
                                           TArcCase{"BottomRight", 0, 1, std::numbers::pi / 2, std::numbers::pi},
                                           TArcCase{"TopRight", 1, 1, std::numbers::pi, 3 * std::numbers::pi / 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DxfImportTest, ALineByLayerTakesTheLayersColourOnTheLayerAsked)
{
    const QByteArray file =
        Section("TABLES", DxfLines({"0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "WALLS", "62", "1", "0", "ENDTAB"}))
        + EntitiesSection(Line("WALLS", "0", "0", "10", "0"));
    Import(file);
    EXPECT_EQ(Imported()[0]->GetPenColor(), clRed);
    EXPECT_EQ(Imported()[0]->GetPenWidth(), 1);
    EXPECT_EQ(Imported()[0]->GetPenStyle(), TPenStyle::psSolid);
    EXPECT_EQ(Drawing.GetLayer(1)->GetName(), kDxfLayerName);
    EXPECT_EQ(Drawing.Figures().back()->GetLayer(), Drawing.GetLayer(1));

    TDrawingDocument separate;
    ImportDXFData(separate, file, true, false);
    ASSERT_EQ(separate.Figures().size(), 1u);
    EXPECT_EQ(separate.Figures()[0]->GetLayer()->GetName(), QStringLiteral("WALLS"));
    EXPECT_EQ(separate.Figures()[0]->GetPenColor(), clRed);
}

TEST_F(DxfImportTest, OnlyTheImportedFiguresAreGroupedAndThatIsOneUndoStep)
{
    Drawing.Line(0, {0, 0}, {1, 1}, {}, {}, true);
    Drawing.Line(0, {0, 0}, {2, 2}, {}, {}, true);
    Drawing.ClearUndo();
    int inserted = 0;
    Drawing.OnObjectInserted = [&] { ++inserted; };
    Import(EntitiesSection(Line("0", "0", "0", "10", "0") + Line("0", "0", "0", "0", "10")
                           + DxfLines({"0", "CIRCLE", "8", "0", "10", "5", "20", "5", "40", "2"})
                           + Line("0", "1", "1", "2", "2")));
    ASSERT_EQ(Drawing.Figures().size(), 3u);
    EXPECT_FALSE(Drawing.Figures()[0]->GetSelected());
    EXPECT_FALSE(Drawing.Figures()[1]->GetSelected());
    const std::vector<TFigurePtr> members = Imported();
    ASSERT_EQ(members.size(), 4u);
    // Class by class in the order each class first came, within a class in file order.
    for (int i : {0, 1, 2})
        EXPECT_EQ(members[static_cast<std::size_t>(i)]->ClassName(), QStringLiteral("TLine"));
    EXPECT_EQ(members[3]->ClassName(), QStringLiteral("TCircle"));
    ExpectPoint(members[2]->GetPoint(1), {144.5, 101.0});
    EXPECT_EQ(inserted, 4); // one notice per figure, as each came in
    EXPECT_EQ(Drawing.UndoList().Count(), 1);
    EXPECT_TRUE(Drawing.GetRecordUndo());
    Drawing.Undo();
    EXPECT_EQ(Drawing.Figures().size(), 2u);
}

TEST_F(DxfImportTest, PointsBecomeVerticesOnlyWhenAskedFor)
{
    const QByteArray file = EntitiesSection(DxfLines({"0", "POINT", "8", "0", "62", "3", "10", "4", "20", "5"})
                                            + Line("0", "0", "0", "10", "10"));
    Import(file, true, false);
    EXPECT_EQ(Drawing.Figures().size(), 1u);
    TDrawingDocument withPoints;
    ImportDXFData(withPoints, file, true, true);
    ASSERT_EQ(withPoints.Figures().size(), 2u);
    EXPECT_EQ(withPoints.Figures()[0]->ClassName(), QStringLiteral("TVertex"));
    EXPECT_EQ(withPoints.Figures()[0]->GetPenColor(), clLime);
}

// A bulge so small that its arc's centre lies beyond every number, between vertices in range: the
// segment stays straight, and every point of the polyline's path is a number.
TEST_F(DxfImportTest, AnArcCentredBeyondEveryNumberStaysAStraightSegment)
{
    Import(Section("ENTITIES", DxfLines({"0", "POLYLINE", "8",  "0",    "66", "1",    "70", "0",      "0", "VERTEX",
                                         "8", "0",        "10", "0",    "20", "0",    "42", "1e-300", "0", "VERTEX",
                                         "8", "0",        "10", "1e11", "20", "1e11", "0",  "SEQEND"}))
               + DxfLines({"0", "EOF"}),
           true);
    ASSERT_EQ(Drawing.Figures().size(), 1u);
    const auto* polyline = dynamic_cast<const TPolyline*>(Drawing.Figures()[0].get());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->GetSegmentKind(1), 0);
    TDoublePointArr path;
    polyline->GetBezierPoints(path);
    for (const TDoublePoint& p : path)
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << p.X << ", " << p.Y;
}

TEST_F(DxfImportTest, TextsAreCourierNewInTheEntitysColourAtTheirAlignmentPoint)
{
    Import(Header("0", "0", "297", "210")
           + EntitiesSection(DxfLines(
               {"0", "TEXT", "8", "0", "62", "5", "10", "10", "20", "20", "40", "3.5", "1", "Napis", "50", "30"})));
    const auto& text = dynamic_cast<const TText&>(*Imported()[0]);
    EXPECT_EQ(text.GetText(), QStringLiteral("Napis"));
    EXPECT_EQ(text.GetFont().Name, kDxfFontName);
    EXPECT_EQ(text.GetFont().Charset, 0);
    EXPECT_EQ(text.GetColor(), clBlue);
    EXPECT_DOUBLE_EQ(text.GetHeight(), 3.5);
    EXPECT_NEAR(text.GetAngle2(), std::numbers::pi / 6, 1e-12);
    ExpectPoint(text.GetPoint(1), {10, 20});
}

// "$INSUNITS" in inches or feet scales the drawing, its texts included, to millimetres (the
// editor's own DXF export says inches so); without it, unitless, or in a metric unit (metres being
// many writers' default over millimetre numbers) a unit is a millimetre, as before.
TEST_F(DxfImportTest, ImperialInsunitsScaleTheDrawingToMillimetres)
{
    const std::pair<const char*, double> cases[] = {{nullptr, 1.0}, {"0", 1.0}, {"1", 25.4}, {"2", 304.8},
                                                    {"4", 1.0},     {"6", 1.0}, {"5", 1.0},  {"99", 1.0}};
    for (const auto& [units, millimetres] : cases) {
        const QByteArray header =
            units ? Section("HEADER", DxfLines({"9", "$MEASUREMENT", "70", "0", "9", "$INSUNITS", "70", units}))
                  : QByteArray();
        TDrawingDocument drawing;
        drawing.SetPageFrame({0, 0, kPageWidth, kPageHeight});
        ImportDXFData(drawing,
                      header
                          + EntitiesSection(
                              Line("0", "0", "0", "0.5", "0")
                              + DxfLines({"0", "TEXT", "8", "0", "10", "0", "20", "0.2", "40", "0.1", "1", "Napis"})),
                      false, false);
        const auto* group = dynamic_cast<const TFigureGrp*>(drawing.Figures().back().get());
        ASSERT_TRUE(group);
        ASSERT_EQ(group->Children().size(), 2u);
        const TFigure& line = *group->Children()[0];
        const auto& text = dynamic_cast<const TText&>(*group->Children()[1]);
        const char* name = units ? units : "none";
        EXPECT_NEAR(line.GetPoint(2).X - line.GetPoint(1).X, 0.5 * millimetres, 1e-9) << name;
        EXPECT_NEAR(text.GetPoint(1).Y - line.GetPoint(1).Y, 0.2 * millimetres, 1e-9) << name;
        EXPECT_NEAR(text.GetHeight(), 0.1 * millimetres, 1e-9) << name;
    }
}

TEST_F(DxfImportTest, AFileWithoutEntitiesAddsAnEmptyLayerAndSaysSo)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    Import(QByteArray("nie jest to plik DXF\r\n"));
    EXPECT_TRUE(prompts.AllAnswered());
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, dxftext::NoEntities);
    EXPECT_TRUE(Drawing.Figures().empty());
    ASSERT_EQ(Drawing.GetLayerCount(), 2);
    EXPECT_EQ(Drawing.UndoList().Count(), 0);
}

// A fault that ends the reading is the one message: what was read before it is drawn, and no
// second box says the file held no entities.
TEST_F(DxfImportTest, AFaultThatEndsTheReadingIsTheOneMessageAndWhatWasReadIsDrawn)
{
    const QByteArray line = DxfLines({"0", "LINE", "10", "0", "20", "0", "11", "10", "21", "10"});
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"cut inside an entity", line + DxfLines({"0", "LINE", "10", "1.0", "20"})},
        {"group code that is no number", line + DxfLines({"0", "CIRCLE", "1O", "5"}) + line},
    };
    for (const auto& [name, entities] : files) {
        TDrawingDocument drawing;
        drawing.SetPageFrame({0, 0, kPageWidth, kPageHeight});
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        ImportDXFData(drawing, DxfLines({"0", "SECTION", "2", "ENTITIES"}) + entities, false, false);
        ASSERT_EQ(prompts.Requests().size(), 1u) << name;
        EXPECT_TRUE(prompts.Requests()[0].Text.startsWith(dxftext::BadEntity)) << name;
        ASSERT_EQ(drawing.Figures().size(), 1u) << name;
        const auto* group = dynamic_cast<const TFigureGrp*>(drawing.Figures()[0].get());
        const std::size_t lines = group ? group->Children().size() : 1;
        EXPECT_EQ(lines, 1u) << name;
    }
}

// A fault while the figures are made is shown, not swallowed; the figures made until then stay,
// as one undo step, and the caller's undo setting comes back.
TEST_F(DxfImportTest, AFaultDuringTheConversionIsShownAndWhatWasMadeStays)
{
    int inserted = 0;
    Drawing.OnObjectInserted = [&] {
        if (++inserted == 2)
            throw Exception(QStringLiteral("Brak pamięci"));
    };
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    Import(EntitiesSection(Line("0", "0", "0", "10", "0") + Line("0", "0", "0", "0", "10")
                           + Line("0", "1", "1", "2", "2")),
           true);
    ASSERT_TRUE(prompts.AllAnswered());
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::ReadErrorCaption);
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Brak pamięci"));
    EXPECT_EQ(Drawing.Figures().size(), 2u);
    EXPECT_TRUE(Drawing.GetRecordUndo());
    EXPECT_EQ(Drawing.UndoList().Count(), 1);
}

// An import that draws nothing always says why, in one message: a file too large to read (a
// sparse one, so nothing of its size is written), one that is not there, one whose ENTITIES
// section is empty, or one whose only entity makes no figure.
TEST(DxfImportNothingDrawn, SaysWhyInOneMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    };
    const QString huge = folder.filePath(QStringLiteral("duzy.dxf"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kMaxImportFileSize + 1));
    }
    const QString missing = folder.filePath(QStringLiteral("brak.dxf"));
    struct TCase {
        QString Path;
        QString Message;
        bool AddsLayer;
    };
    const TCase cases[] = {
        {huge, CannotReadFileMessage(huge, texts::ReadReasonTooLarge.arg(kMaxImportFileSize >> 20)), false},
        {missing, CannotReadFileMessage(missing, texts::ReadReasonMissing), false},
        {write("pusty.dxf", EntitiesSection({})),
         FileFaultMessage(folder.filePath(QStringLiteral("pusty.dxf")), dxftext::NothingDrawn), true},
        {write("punkt.dxf", EntitiesSection(DxfLines({"0", "CIRCLE", "8", "0", "10", "5", "20", "5", "40", "0"}))),
         FileFaultMessage(folder.filePath(QStringLiteral("punkt.dxf")), dxftext::NothingDrawn), true},
    };
    for (const TCase& c : cases) {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        TDrawingDocument drawing;
        ImportDXF(drawing, c.Path, false, false);
        EXPECT_TRUE(prompts.AllAnswered()) << c.Path.toStdString();
        ASSERT_EQ(prompts.Requests().size(), 1u) << c.Path.toStdString();
        EXPECT_EQ(prompts.Requests()[0].Text, c.Message);
        EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::ReadErrorCaption);
        EXPECT_TRUE(drawing.Figures().empty());
        EXPECT_EQ(drawing.GetLayerCount(), c.AddsLayer ? 2 : 1) << c.Path.toStdString();
    }
}

// A file whose entity types are all passed over says so in the reader's message alone.
TEST(DxfImportNothingDrawn, TheSkippedTypesAreReasonEnough)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    TDrawingDocument drawing;
    ImportDXFData(drawing, EntitiesSection(DxfLines({"0", "SPLINE", "8", "0", "70", "8"})), false, false);
    EXPECT_TRUE(prompts.AllAnswered());
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::SkippedCaption);
}

// Files whose header extents would put the drawing off the page (see the fixtures' README):
// pstoedit's in millimetres, a square of 1058 mm with the drawing in its corner, and ezdxf's,
// naming a place beside the drawing. The drawing lands on the page, its middle on the page's.
class DxfExtentsOffThePage : public ::testing::TestWithParam<const char*> {};

TEST_P(DxfExtentsOffThePage, TheDrawingLandsCentredOnThePage)
{
    TDrawingDocument drawing;
    drawing.SetPageFrame({0, 0, kPageWidth, kPageHeight});
    ImportDXF(drawing, test::FixturePath(QStringLiteral("dxf/") + QString::fromLatin1(GetParam())), true, false);
    const TWorld world = FiguresOf(drawing);
    ASSERT_FALSE(world.Curves.empty());
    Point3D min{HUGE_VAL, HUGE_VAL, 0}, max{-HUGE_VAL, -HUGE_VAL, 0};
    for (const TCurve& curve : world.Curves)
        for (const Point3D& p : curve) {
            GrowMin3D(min, p);
            GrowMax3D(max, p);
        }
    EXPECT_GE(min.x, 0);
    EXPECT_GE(min.y, 0);
    EXPECT_LE(max.x, kPageWidth);
    EXPECT_LE(max.y, kPageHeight);
    EXPECT_NEAR((min.x + max.x) / 2, kPageWidth / 2, 0.01);
    EXPECT_NEAR((min.y + max.y) / 2, kPageHeight / 2, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Dxf, DxfExtentsOffThePage, ::testing::Values("pstoedit-mm.dxf", "ezdxf-wrong-extents.dxf"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// ezdxf's block drawing (see the fixtures' README): block ZEW inserted in three columns, x = 0 on
// layer CZERWONA (red) in colour 3, x = 20 on layer NIEBIESKA (blue) by layer, x = 40 on layer
// "0" (yellow) by block; in it one line a row: by block, by layer on NIEBIESKA, by layer on layer
// "0", colour 6, and block WEW (a line by block) inserted by block and in colour 4.
TEST(DxfImportBlocks, LinesTakeTheColoursTheirInsertsHandDown)
{
    TDrawingDocument drawing;
    ImportDXF(drawing, test::FixturePath(QStringLiteral("dxf/ezdxf-block-colours.dxf")), true, false);
    ASSERT_EQ(drawing.Figures().size(), 18u);
    double left = HUGE_VAL, bottom = HUGE_VAL;
    for (const TFigurePtr& line : drawing.Figures()) {
        left = std::min(left, line->GetPoint(1).X);
        bottom = std::min(bottom, line->GetPoint(1).Y);
    }
    const TColor expected[3][6] = {{clLime, clBlue, clRed, clPurple, clLime, clAqua},
                                   {clBlue, clBlue, clBlue, clPurple, clBlue, clAqua},
                                   {clYellow, clBlue, clYellow, clPurple, clYellow, clAqua}};
    for (const TFigurePtr& line : drawing.Figures()) {
        const int column = static_cast<int>(std::lround((line->GetPoint(1).X - left) / 20));
        const int row = static_cast<int>(std::lround(line->GetPoint(1).Y - bottom));
        ASSERT_TRUE(column >= 0 && column < 3 && row >= 0 && row < 6);
        EXPECT_EQ(line->GetPenColor(), expected[column][row]) << "column " << column << ", row " << row;
    }
}

// The drawing repaints once, at the end, and the caller's repaint setting comes back as it was.
TEST(DxfImportWidgetTest, RepaintsOnceAtTheEndAndKeepsTheCallersSetting)
{
    TLMDrawing widget;
    widget.resize(400, 300);
    widget.show();
    QCoreApplication::processEvents();
    int paints = 0;
    widget.OnSurfacePaint = [&] { ++paints; };
    const QByteArray file = EntitiesSection(Line("0", "0", "0", "10", "0") + Line("0", "0", "0", "0", "10"));
    for (bool enabled : {true, false}) {
        paints = 0;
        widget.SetRepaintEnabled(enabled);
        ImportDXFData(widget.Document(), file, false, false);
        EXPECT_EQ(widget.RepaintEnabled(), enabled);
        EXPECT_EQ(paints, enabled ? 1 : 0);
    }
}

// Every message of a refused file, or of an entity it refuses, names the file: faults of the
// header, of entities (in the box that goes on), of blocks, a binary file, one without entities,
// one cut short or stopped by a line that is no group code, and one that draws nothing.
TEST(DxfImportFile, EveryRefusalNamesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray line = DxfLines({"0", "LINE", "10", "0", "20", "0", "11", "10", "21", "10"});
    const QByteArray entities = DxfLines({"0", "SECTION", "2", "ENTITIES"});
    const QByteArray end = DxfLines({"0", "ENDSEC", "0", "EOF"});
    const std::pair<const char*, QByteArray> files[] = {
        {"naglowek", Section("HEADER", DxfLines({"9", "$EXTMIN", "10", "1,5", "20", "0"})) + entities + line + end},
        {"liczba", entities + DxfLines({"0", "LINE", "10", "abc"}) + line + end},
        {"blok", entities + DxfLines({"0", "INSERT", "2", "BRAK", "10", "1", "20", "1"}) + line + end},
        {"blok-w-blokach", Section("BLOCKS", DxfLines({"0", "BLOCK", "2", "A", "10", "0", "20", "0", "0", "LINE", "10",
                                                       "x", "0", "ENDBLK"}))
                               + entities + line + end},
        {"binarny", QByteArray("AutoCAD Binary DXF\r\n\x1a")},
        {"bez-obiektow", Section("HEADER", {}) + DxfLines({"0", "EOF"})},
        {"uciety", entities + line + DxfLines({"0", "LINE", "10", "1.0", "20"})},
        {"kod", entities + line + DxfLines({"0", "CIRCLE", "1O", "5"}) + line + end},
        {"pusty", entities + end},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".dxf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        TScriptedPromptService prompts;
        for (int i = 0; i < 3; ++i)
            prompts.AnswerMessage(TModalResult::mrOk);
        TDrawingDocument drawing;
        {
            TPromptServiceScope scope(prompts);
            ImportDXF(drawing, path, false, false);
        }
        ASSERT_FALSE(prompts.Requests().empty()) << name;
        for (const TPromptRecord& request : prompts.Requests()) {
            EXPECT_TRUE(request.Text.startsWith(QStringLiteral("Nie można odczytać"))) << name;
            EXPECT_TRUE(request.Text.contains(path + QStringLiteral(":\r\n")))
                << name << ": " << request.Text.toStdString();
        }
    }
}

// A pipe named like a DXF file, or one that is missing, is refused with its reason before anything
// reads from it; the drawing gets nothing and is not marked.
TEST(DxfImportFile, AFileThatCannotBeReadSaysWhyAndImportsNothing)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("potok.dxf"));
    const test::TFifo fifo(pipe);
    ASSERT_TRUE(fifo.Made());
    const QString missing = dir.filePath(QStringLiteral("brak.dxf"));
    for (const auto& [path, reason] :
         {std::pair{pipe, texts::ReadReasonNotRegular}, std::pair{missing, texts::ReadReasonMissing}}) {
        TDrawingDocument drawing;
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        {
            TPromptServiceScope scope(prompts);
            ImportDXF(drawing, path, false, true);
        }
        ASSERT_EQ(prompts.Requests().size(), 1u);
        EXPECT_EQ(prompts.Requests()[0].Text, CannotReadFileMessage(path, reason));
        EXPECT_TRUE(drawing.Figures().empty());
        EXPECT_EQ(drawing.GetLayerCount(), 1);
        EXPECT_FALSE(drawing.Modified());
    }
    EXPECT_FALSE(fifo.WaitedOn());
}

} // namespace
} // namespace kredix
