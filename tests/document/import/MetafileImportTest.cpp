// The metafile import: enhanced metafiles made record by record with libUEMF's record makers, the
// figures each record gives, the pen and brush objects (more than thirty, and an index used again
// after a delete), the vertical direction by mapping mode, the grouping as one undo step, and the
// EMF and WMF fixtures.

#include "document/drawing/TDrawingDocument.h"
#include "document/import/TMetafileImport.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPlSegment.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TText.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/system/Exception.h"
#include "platform/system/TScriptedPromptService.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <uemf.h>

namespace kredix {
namespace {

constexpr double kPageWidth = 297.0;
constexpr double kPageHeight = 210.0;

U_RECTL Box(int left, int top, int right, int bottom)
{
    return rectl_set(pointl_set(left, top), pointl_set(right, bottom));
}

// An enhanced metafile put together from record makers: the header, the records, the end record.
class TEmfBuilder {
public:
    TEmfBuilder()
    {
        Add(U_EMRHEADER_set(Box(0, 0, 399, 199), Box(0, 0, 9999, 4999), nullptr, 0, nullptr, sizel_set(4000, 4000),
                            sizel_set(1000, 1000), 0));
    }

    TEmfBuilder& Add(char* record)
    {
        const auto* header = reinterpret_cast<const U_EMR*>(record);
        FBytes.append(record, header->nSize);
        ++FCount;
        std::free(record);
        return *this;
    }

    TEmfBuilder& Pen(std::uint32_t index, std::uint32_t style, int width, TColor color)
    {
        return Add(U_EMRCREATEPEN_set(index, logpen_set(style, point32_set(width, 0), ToColorRef(color))));
    }
    TEmfBuilder& Brush(std::uint32_t index, std::uint32_t style, TColor color)
    {
        return Add(U_EMRCREATEBRUSHINDIRECT_set(index, logbrush_set(style, ToColorRef(color), 0)));
    }
    TEmfBuilder& Select(std::uint32_t index) { return Add(U_EMRSELECTOBJECT_set(index)); }
    TEmfBuilder& Font(std::uint32_t index, const QString& face, int height)
    {
        uint16_t name[32] = {};
        std::memcpy(name, face.utf16(), sizeof(uint16_t) * std::min<qsizetype>(face.size(), 31));
        const U_LOGFONT font = logfont_set(height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, name);
        return Add(U_EMREXTCREATEFONTINDIRECTW_set(index, reinterpret_cast<const char*>(&font), nullptr));
    }
    TEmfBuilder& Text(int x, int y, const QString& text)
    {
        std::vector<uint32_t> advances(static_cast<std::size_t>(text.size()), 10);
        char* emrText = emrtext_set(pointl_set(x, y), text.size(), 2,
                                    const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16())), 0,
                                    Box(0, 0, -1, -1), advances.data());
        Add(U_EMREXTTEXTOUTW_set(Box(0, 0, -1, -1), U_GM_COMPATIBLE, 1.0f, 1.0f,
                                 reinterpret_cast<PU_EMRTEXT>(emrText)));
        std::free(emrText);
        return *this;
    }
    TEmfBuilder& Line(QPoint from, QPoint to)
    {
        Add(U_EMRMOVETOEX_set(pointl_set(from.x(), from.y())));
        return Add(U_EMRLINETO_set(pointl_set(to.x(), to.y())));
    }
    template <class Maker>
    TEmfBuilder& Poly16(Maker maker, const std::vector<QPoint>& points)
    {
        std::vector<U_POINT16> p16;
        for (const QPoint& p : points)
            p16.push_back(point16_set(static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y())));
        return Add(maker(Box(0, 0, 0, 0), static_cast<uint32_t>(p16.size()), p16.data()));
    }

    TMetafile Finish()
    {
        EMFTRACK track{};
        Add(U_EMREOF_set(0, nullptr, &track));
        PutU32(FBytes, 48, static_cast<std::uint32_t>(FBytes.size()));
        PutU32(FBytes, 52, FCount);
        PutU16(FBytes, 56, 100);
        TMetafile metafile;
        EXPECT_EQ(metafile.LoadFromBytes(FBytes), TMetafileError::meNone);
        return metafile;
    }

private:
    QByteArray FBytes;
    std::uint32_t FCount = 0;
};

class MetafileImportTest : public ::testing::Test {
protected:
    void SetUp() override { Drawing.SetPageFrame({0, 0, kPageWidth, kPageHeight}); }

    // Imports and returns the members of the group made.
    std::vector<TFigurePtr> Import(TEmfBuilder& builder)
    {
        const std::int32_t group = ImportMetafile(Drawing, 0, builder.Finish());
        EXPECT_GT(group, 0);
        if (group <= 0)
            return {};
        const auto* made = dynamic_cast<const TFigureGrp*>(TFigure::FromHandle(static_cast<THandle>(group)));
        EXPECT_NE(made, nullptr);
        return made ? made->Children() : std::vector<TFigurePtr>{};
    }

    TDrawingDocument Drawing;
};

void ExpectPoint(TDoublePoint actual, TDoublePoint expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-9);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-9);
}

TEST_F(MetafileImportTest, AnEllipseBoxGivesRadiiInMillimetresAtFourPixelsEach)
{
    TEmfBuilder emf;
    emf.Add(U_EMRELLIPSE_set(Box(0, 0, 40, 20)));
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 1u);
    const auto& ellipse = dynamic_cast<const TEllipse&>(*figures[0]);
    EXPECT_DOUBLE_EQ(ellipse.GetRadius1(), 5.0);
    EXPECT_DOUBLE_EQ(ellipse.GetRadius2(), 2.5);
    ExpectPoint(ellipse.GetPoint(1), {5.0, kPageHeight - 2.5});
}

TEST_F(MetafileImportTest, AnArcTakesHalfTheBoxWidthAndTheDirectionsToItsEndPoints)
{
    TEmfBuilder emf;
    emf.Add(U_EMRARC_set(Box(0, 0, 40, 40), pointl_set(40, 20), pointl_set(20, 0)));
    emf.Add(U_EMRPIE_set(Box(0, 0, 40, 40), pointl_set(40, 20), pointl_set(20, 0)));
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 2u);
    const auto& arc = dynamic_cast<const TArc&>(*figures[0]);
    EXPECT_DOUBLE_EQ(arc.GetRadius(), 5.0);
    EXPECT_DOUBLE_EQ(arc.GetStartAngle(), 0.0);
    EXPECT_DOUBLE_EQ(arc.GetEndAngle(), std::numbers::pi / 2);
    EXPECT_EQ(arc.GetArcStyle(), 0);
    EXPECT_EQ(dynamic_cast<const TArc&>(*figures[1]).GetArcStyle(), 1);
}

TEST_F(MetafileImportTest, FiguresTakeThePenAndBrushSelectedThenAndNoLineBeforeAnyPen)
{
    TEmfBuilder emf;
    emf.Poly16(U_EMRPOLYGON16_set, {{0, 0}, {40, 0}, {40, 40}});
    emf.Pen(1, U_PS_DASH, 3, clBlue).Brush(2, U_BS_SOLID, clRed).Select(1).Select(2);
    emf.Poly16(U_EMRPOLYGON16_set, {{0, 0}, {40, 0}, {40, 40}});
    emf.Poly16(U_EMRPOLYLINE16_set, {{0, 0}, {40, 0}});
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0]->GetPenStyle(), TPenStyle::psClear);
    EXPECT_EQ(figures[0]->GetBrushStyle(), TBrushStyle::bsClear);
    const auto& polygon = dynamic_cast<const TPolyline&>(*figures[1]);
    EXPECT_TRUE(polygon.IsClosed());
    EXPECT_EQ(polygon.GetBrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(polygon.GetBrushColor(), clRed);
    EXPECT_EQ(polygon.GetPenStyle(), TPenStyle::psDash);
    EXPECT_EQ(polygon.GetPenWidth(), 3);
    EXPECT_EQ(polygon.GetPenColor(), clBlue);
    ExpectPoint(polygon.GetPoint(3), {10.0, kPageHeight - 10.0});
    EXPECT_FALSE(dynamic_cast<const TPolyline&>(*figures[2]).IsClosed());
}

// More objects than a fixed table of thirty would hold, and an index made anew after a delete.
TEST_F(MetafileImportTest, EveryObjectIndexNamesTheObjectLastMadeUnderIt)
{
    TEmfBuilder emf;
    for (std::uint32_t i = 1; i <= 40; ++i)
        emf.Pen(i, U_PS_SOLID, static_cast<int>(i), static_cast<TColor>(i));
    emf.Select(35).Line({0, 0}, {4, 4});
    emf.Add(U_EMRDELETEOBJECT_set(35)).Brush(35, U_BS_SOLID, clLime).Pen(36, U_PS_DOT, 1, clRed);
    emf.Select(35).Poly16(U_EMRPOLYGON16_set, {{0, 0}, {8, 0}, {8, 8}});
    emf.Select(0x80000000 | U_BLACK_PEN).Poly16(U_EMRPOLYGON16_set, {{0, 0}, {8, 0}, {8, 8}});
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0]->GetPenWidth(), 35);
    EXPECT_EQ(figures[0]->GetPenColor(), 35);
    EXPECT_EQ(figures[1]->GetPenWidth(), 35);
    EXPECT_EQ(figures[1]->GetBrushColor(), clLime);
    EXPECT_EQ(figures[2]->GetPenWidth(), 35);
}

TEST_F(MetafileImportTest, BezierAnchorsMakeThePolylineAndTheOthersItsControlPoints)
{
    TEmfBuilder emf;
    // Three pieces, the second straight (its control points on its ends), back to the start.
    emf.Poly16(U_EMRPOLYBEZIER16_set,
               {{0, 40}, {0, 80}, {40, 80}, {40, 40}, {40, 40}, {80, 40}, {80, 40}, {80, 0}, {0, 0}, {0, 40}});
    // The 32-bit record: no closing rule; points after the last whole piece are left out.
    std::vector<U_POINTL> wide{pointl_set(0, 0), pointl_set(4, 4), pointl_set(8, 4), pointl_set(12, 0),
                               pointl_set(99, 99)};
    emf.Add(U_EMRPOLYBEZIER_set(Box(0, 0, 0, 0), static_cast<uint32_t>(wide.size()), wide.data()));
    emf.Add(U_EMRCLOSEFIGURE_set());
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 2u);
    const auto& closed = dynamic_cast<const TPolyline&>(*figures[0]);
    EXPECT_TRUE(closed.IsClosed());
    ASSERT_EQ(closed.GetPointCount(), 3);
    EXPECT_EQ(closed.GetSegmentKind(1), TPlSegment::kBezier);
    EXPECT_EQ(closed.GetSegmentKind(2), TPlSegment::kLine);
    EXPECT_EQ(closed.GetSegmentKind(3), TPlSegment::kBezier);
    ExpectPoint(closed.Segment(1)->Ctrl1, {0.0, kPageHeight - 20.0});
    ExpectPoint(closed.Segment(1)->Ctrl2, {10.0, kPageHeight - 20.0});
    ExpectPoint(closed.Segment(3)->Ctrl1, {20.0, kPageHeight});
    ExpectPoint(closed.Segment(3)->Ctrl2, {0.0, kPageHeight});
    EXPECT_TRUE(closed.IsSymmetric(1));
    // The close record closes the polyline made last from a Bezier record.
    const auto& open = dynamic_cast<const TPolyline&>(*figures[1]);
    EXPECT_EQ(open.GetPointCount(), 2);
    EXPECT_TRUE(open.IsClosed());
    ExpectPoint(open.Segment(1)->Ctrl2, {2.0, kPageHeight - 1.0});
}

TEST_F(MetafileImportTest, PolyPolygonsMakeOneFigurePerList)
{
    TEmfBuilder emf;
    const std::vector<U_POINT16> points{point16_set(0, 0), point16_set(4, 0), point16_set(4, 4), point16_set(8, 8),
                                        point16_set(12, 8)};
    const uint32_t counts[] = {3, 2};
    emf.Add(U_EMRPOLYPOLYGON16_set(Box(0, 0, 0, 0), 2, counts, 5, points.data()));
    emf.Add(U_EMRPOLYPOLYLINE16_set(Box(0, 0, 0, 0), 2, counts, 5, points.data()));
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures[0]->GetPointCount(), 3);
    EXPECT_TRUE(dynamic_cast<const TPolyline&>(*figures[1]).IsClosed());
    EXPECT_FALSE(dynamic_cast<const TPolyline&>(*figures[3]).IsClosed());
    ExpectPoint(figures[3]->GetPoint(2), {3.0, kPageHeight - 2.0});
}

TEST_F(MetafileImportTest, TextsTakeTheFontsFaceAndItsHeightAsALength)
{
    TEmfBuilder emf;
    emf.Font(1, QStringLiteral("Liberation Serif"), -20).Select(1).Text(40, 80, QStringLiteral("Żółw"));
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 1u);
    const auto& text = dynamic_cast<const TText&>(*figures[0]);
    EXPECT_EQ(text.GetText(), QStringLiteral("Żółw"));
    EXPECT_EQ(text.GetFont().Name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(text.GetFont().Charset, 162);
    EXPECT_DOUBLE_EQ(text.GetHeight(), 5.0);
    EXPECT_DOUBLE_EQ(text.GetRatio(), 1.0);
    ExpectPoint(text.GetPoint(1), {10.0, kPageHeight - 20.0});
}

// The records' logical units go through the metafile's own mapping (mapping mode, window and
// viewport, world transform, saved and restored contexts) to the reference device's 4 pixels
// per millimetre, the frame's corner on the page's top-left corner: the end of a line drawn
// after the records that set the mapping.
struct TMappingCase {
    const char* Name;
    std::function<void(TEmfBuilder&)> Mapping;
    QPoint LineEnd;
    TDoublePoint Expected; // on a page whose vertical zero is at the bottom
};

void PrintTo(const TMappingCase& c, std::ostream* out)
{
    *out << c.Name;
}

class MetafileMapping : public MetafileImportTest, public ::testing::WithParamInterface<TMappingCase> {};

TEST_P(MetafileMapping, PlacesPointsAsThePictureFigureShowsThem)
{
    const TMappingCase& c = GetParam();
    TEmfBuilder emf;
    c.Mapping(emf);
    emf.Line({0, 0}, c.LineEnd);
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 1u);
    const TDoublePoint end = figures[0]->GetPoint(2);
    EXPECT_NEAR(end.X, c.Expected.X, 1e-6);
    EXPECT_NEAR(end.Y, c.Expected.Y, 1e-6);
}

void MapMode(TEmfBuilder& emf, std::uint32_t mode)
{
    emf.Add(U_EMRSETMAPMODE_set(mode));
}

void World(TEmfBuilder& emf, U_XFORM xform)
{
    emf.Add(U_EMRSETWORLDTRANSFORM_set(xform));
}

INSTANTIATE_TEST_SUITE_P(
    Metafile, MetafileMapping,
    ::testing::Values(TMappingCase{"Text", [](TEmfBuilder&) {}, {4, 8}, {1.0, kPageHeight - 2.0}},
                      TMappingCase{"LowMetricRunsUpInTenthsOfAMillimetre",
                                   [](TEmfBuilder& e) { MapMode(e, U_MM_LOMETRIC); },
                                   {40, -80},
                                   {4.0, kPageHeight - 8.0}},
                      TMappingCase{"HighEnglishInThousandthsOfAnInch",
                                   [](TEmfBuilder& e) { MapMode(e, U_MM_HIENGLISH); },
                                   {1000, -500},
                                   {25.4, kPageHeight - 12.7}},
                      TMappingCase{"AnisotropicWindowIntoViewport",
                                   [](TEmfBuilder& e) {
                                       MapMode(e, U_MM_ANISOTROPIC);
                                       e.Add(U_EMRSETWINDOWORGEX_set(pointl_set(100, 100)));
                                       e.Add(U_EMRSETWINDOWEXTEX_set(sizel_set(200, 200)));
                                       e.Add(U_EMRSETVIEWPORTORGEX_set(pointl_set(40, 20)));
                                       e.Add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(400, 100)));
                                       e.Add(U_EMRMOVETOEX_set(pointl_set(100, 100)));
                                   },
                                   {150, 300},
                                   {35.0, kPageHeight - 30.0}},
                      TMappingCase{"IsotropicTakesTheSmallerScale",
                                   [](TEmfBuilder& e) {
                                       MapMode(e, U_MM_ISOTROPIC);
                                       e.Add(U_EMRSETWINDOWEXTEX_set(sizel_set(100, 100)));
                                       e.Add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(400, -200)));
                                       e.Add(U_EMRSETVIEWPORTORGEX_set(pointl_set(0, 100)));
                                   },
                                   {20, 10},
                                   {10.0, kPageHeight - 20.0}},
                      TMappingCase{"WorldTransformScalesAndMoves",
                                   [](TEmfBuilder& e) { World(e, xform_set(0.5f, 0, 0, 0.5f, 8, 4)); },
                                   {40, 80},
                                   {7.0, kPageHeight - 11.0}},
                      TMappingCase{"WorldTransformTurnsAQuarter",
                                   [](TEmfBuilder& e) { World(e, xform_set(0, 1, -1, 0, 100, 0)); },
                                   {4, 8},
                                   {23.0, kPageHeight - 1.0}},
                      TMappingCase{"ModifiedWorldTransformMovesFirst",
                                   [](TEmfBuilder& e) {
                                       World(e, xform_set(2, 0, 0, 2, 0, 0));
                                       e.Add(U_EMRMODIFYWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 10, 0),
                                                                           U_MWT_LEFTMULTIPLY));
                                   },
                                   {4, 8},
                                   {7.0, kPageHeight - 4.0}},
                      TMappingCase{"RestoredContextDropsTheTransform",
                                   [](TEmfBuilder& e) {
                                       e.Add(U_EMRSAVEDC_set());
                                       World(e, xform_set(2, 0, 0, 2, 0, 0));
                                       e.Add(U_EMRRESTOREDC_set(-1));
                                   },
                                   {4, 8},
                                   {1.0, kPageHeight - 2.0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MetafileImportTest, APageOriginAtTheTopKeepsTheMetafilesDownwardAxis)
{
    Drawing.SetPageFrame({1, 0, kPageWidth, kPageHeight});
    TEmfBuilder emf;
    emf.Line({0, 0}, {4, 8});
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 1u);
    ExpectPoint(figures[0]->GetPoint(2), {1.0, 2.0});
}

// A pen's width and a font's height scale with the mapping in force when the figure is drawn; a
// hairline stays the thinnest line and a cosmetic pen one pixel.
TEST_F(MetafileImportTest, PenWidthsAndTextHeightsScaleWithTheMapping)
{
    TEmfBuilder emf;
    emf.Pen(1, U_PS_SOLID, 8, clRed).Pen(2, U_PS_SOLID, 0, clBlue).Select(1);
    emf.Font(3, QStringLiteral("Liberation Sans"), -40).Select(3);
    World(emf, xform_set(0.5f, 0, 0, 0.5f, 0, 0));
    emf.Line({0, 0}, {40, 0});
    emf.Text(40, 80, QStringLiteral("A"));
    emf.Select(2).Line({0, 0}, {40, 0});
    PU_EXTLOGPEN cosmetic =
        extlogpen_set(U_PS_COSMETIC | U_PS_SOLID, 100, U_BS_SOLID, ToColorRef(clBlack), 0, 0, nullptr);
    emf.Add(U_EMREXTCREATEPEN_set(4, nullptr, 0, nullptr, cosmetic));
    std::free(cosmetic);
    emf.Select(4).Line({0, 0}, {40, 0});
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures[0]->GetPenWidth(), 4) << "8 units at half scale: 1 mm";
    EXPECT_DOUBLE_EQ(dynamic_cast<const TText&>(*figures[1]).GetHeight(), 5.0);
    EXPECT_EQ(figures[2]->GetPenWidth(), 0);
    EXPECT_EQ(figures[3]->GetPenWidth(), 1);
}

// What lies outside the picture's frame or a clip rectangle is cut off, as the picture figure
// cuts it: a filled outline keeps its area inside, a line its part inside, a text outside goes;
// the clip ends with the context that set it.
TEST_F(MetafileImportTest, TheClipCutsFiguresAsThePictureFigureCutsThem)
{
    TEmfBuilder emf;
    emf.Pen(1, U_PS_SOLID, 4, clBlack).Brush(2, U_BS_SOLID, clYellow).Select(1).Select(2);
    emf.Font(3, QStringLiteral("Liberation Sans"), -20).Select(3);
    emf.Add(U_EMRSAVEDC_set());
    emf.Add(U_EMRINTERSECTCLIPRECT_set(Box(0, 0, 200, 100)));
    emf.Poly16(U_EMRPOLYGON16_set, {{-40, -40}, {400, -40}, {400, 199}, {-40, 199}});
    emf.Line({100, 50}, {300, 50});
    emf.Poly16(U_EMRPOLYLINE16_set, {{300, 150}, {350, 180}});
    emf.Text(300, 150, QStringLiteral("poza"));
    emf.Text(20, 20, QStringLiteral("w środku"));
    emf.Add(U_EMRRESTOREDC_set(-1));
    emf.Line({300, 150}, {350, 150});
    emf.Line({380, 20}, {600, 20});
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 5u);
    const TDoubleRect area = figures[0]->GetBoundsRect();
    EXPECT_NEAR(area.Left, 0.0, 1e-9);
    EXPECT_NEAR(area.Right, 50.0, 1e-9);
    EXPECT_NEAR(std::min(area.Top, area.Bottom), kPageHeight - 25.0, 1e-9);
    EXPECT_NEAR(std::max(area.Top, area.Bottom), kPageHeight, 1e-9);
    EXPECT_TRUE(dynamic_cast<const TPolyline&>(*figures[0]).IsClosed());
    ExpectPoint(figures[1]->GetPoint(1), {25.0, kPageHeight - 12.5});
    ExpectPoint(figures[1]->GetPoint(2), {50.0, kPageHeight - 12.5});
    EXPECT_EQ(dynamic_cast<const TText&>(*figures[2]).GetText(), QStringLiteral("w środku"));
    ExpectPoint(figures[3]->GetPoint(2), {87.5, kPageHeight - 37.5});
    // The frame is 99.99 mm wide (and a device unit): the last line ends there.
    ExpectPoint(figures[4]->GetPoint(1), {95.0, kPageHeight - 5.0});
    ExpectPoint(figures[4]->GetPoint(2), {100.24, kPageHeight - 5.0});
}

TEST_F(MetafileImportTest, APageOriginOnTheRightMirrorsX)
{
    Drawing.SetPageFrame({1, 1, kPageWidth, kPageHeight});
    TEmfBuilder emf;
    emf.Line({0, 0}, {4, 8});
    const auto figures = Import(emf);
    ASSERT_EQ(figures.size(), 1u);
    ExpectPoint(figures[0]->GetPoint(2), {kPageWidth - 1.0, 2.0});
}

TEST_F(MetafileImportTest, TheImportIsOneSelectedGroupAndOneUndoStep)
{
    Drawing.Line(0, {0, 0}, {5, 5}, {}, {}, true);
    Drawing.ClearUndo();
    int inserted = 0;
    Drawing.OnObjectInserted = [&] { ++inserted; };
    TEmfBuilder emf;
    emf.Line({0, 0}, {4, 8}).Line({4, 8}, {8, 8}).Add(U_EMRELLIPSE_set(Box(0, 0, 40, 20)));
    const std::int32_t group = ImportMetafile(Drawing, 7, emf.Finish());
    ASSERT_EQ(Drawing.Figures().size(), 2u);
    const TFigurePtr& made = Drawing.Figures().back();
    EXPECT_EQ(static_cast<std::int32_t>(made->GetHandle()), group);
    EXPECT_EQ(dynamic_cast<const TFigureGrp&>(*made).Children().size(), 3u);
    EXPECT_TRUE(made->GetSelected());
    EXPECT_FALSE(Drawing.Figures().front()->GetSelected());
    EXPECT_EQ(made->GetLayer(), Drawing.GetLayer(0));
    EXPECT_EQ(inserted, 3); // one notice per figure, as each came in
    EXPECT_TRUE(Drawing.HasSelection());
    EXPECT_EQ(Drawing.UndoList().Count(), 1);
    EXPECT_TRUE(Drawing.GetRecordUndo());
    Drawing.Undo();
    EXPECT_EQ(Drawing.Figures().size(), 1u);
}

TEST_F(MetafileImportTest, AMetafileWithoutFiguresMakesNoGroupAndNoSelection)
{
    TEmfBuilder emf;
    emf.Pen(1, U_PS_SOLID, 1, clRed).Select(1);
    EXPECT_EQ(ImportMetafile(Drawing, 0, emf.Finish()), TDrawingDocument::kNoFigure);
    EXPECT_TRUE(Drawing.Figures().empty());
    EXPECT_FALSE(Drawing.HasSelection());
    EXPECT_EQ(Drawing.UndoList().Count(), 0);
}

// What the fixtures hold (tests/fixtures/metafile/README.md), counted by class.
std::map<QString, int> ClassCounts(const std::vector<TFigurePtr>& figures)
{
    std::map<QString, int> counts;
    for (const TFigurePtr& figure : figures)
        ++counts[figure->ClassName()];
    return counts;
}

TEST_F(MetafileImportTest, TheEnhancedFixtureGivesItsShapes)
{
    const std::int32_t group = ImportWMF(Drawing, 0, test::FixturePath(QStringLiteral("metafile/sample.emf")));
    ASSERT_GT(group, 0);
    EXPECT_TRUE(Drawing.Modified());
    const auto& members = dynamic_cast<const TFigureGrp&>(*Drawing.Figures().back()).Children();
    EXPECT_EQ(ClassCounts(members), (std::map<QString, int>{{QStringLiteral("TArc"), 1},
                                                            {QStringLiteral("TEllipse"), 1},
                                                            {QStringLiteral("TLine"), 1},
                                                            {QStringLiteral("TPolyline"), 6},
                                                            {QStringLiteral("TRectangle"), 1}}));
}

TEST_F(MetafileImportTest, TheWindowsFixtureGivesItsShapesAndText)
{
    const std::int32_t group = ImportWMF(Drawing, 0, test::FixturePath(QStringLiteral("metafile/sample.wmf")));
    ASSERT_GT(group, 0);
    const auto& members = dynamic_cast<const TFigureGrp&>(*Drawing.Figures().back()).Children();
    const std::map<QString, int> counts = ClassCounts(members);
    EXPECT_EQ(counts.at(QStringLiteral("TText")), 1);
    EXPECT_EQ(counts.at(QStringLiteral("TArc")), 1);
    for (const TFigurePtr& figure : members) {
        if (const auto* text = dynamic_cast<const TText*>(figure.get())) {
            EXPECT_EQ(text->GetText(), QStringLiteral("Łódź"));
        }
    }
}

// The members of the group the file's import made.
std::vector<TFigurePtr> ImportedMembers(TDrawingDocument& drawing, const QString& fileName)
{
    const std::int32_t group = ImportWMF(drawing, 0, fileName);
    const auto* made = dynamic_cast<const TFigureGrp*>(TFigure::FromHandle(static_cast<THandle>(group)));
    return made ? made->Children() : std::vector<TFigurePtr>{};
}

// A picture from another program comes in at its size with its pen: Inkscape's metafiles of a
// 100 x 60 mm yellow rectangle whose 1 mm black border is centred on the page's edge (the EMF
// strokes and fills a path, the WMF draws a polygon) give one closed polyline through the
// middle of the border, 99 x 59 mm, drawn 1 mm wide (4 pixels at the base zoom) and filled.
class ForeignMetafileTest : public MetafileImportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ForeignMetafileTest, ComesInAtItsSizeWithItsPen)
{
    const std::vector<TFigurePtr> members =
        ImportedMembers(Drawing, test::FixturePath(QStringLiteral("metafile/") + QString::fromLatin1(GetParam())));
    ASSERT_EQ(members.size(), 1u);
    const auto* border = dynamic_cast<const TPolyline*>(members[0].get());
    ASSERT_NE(border, nullptr);
    EXPECT_TRUE(border->IsClosed());
    const TDoubleRect box = border->GetBoundsRect();
    EXPECT_NEAR(box.Left, 0.5, 0.05);
    EXPECT_NEAR(box.Right - box.Left, 99.0, 0.05);
    EXPECT_NEAR(std::abs(box.Bottom - box.Top), 59.0, 0.05);
    EXPECT_EQ(border->GetPenWidth(), 4);
    EXPECT_EQ(border->GetPenColor(), clBlack);
    EXPECT_EQ(border->GetPenStyle(), TPenStyle::psSolid);
    EXPECT_EQ(border->GetBrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(border->GetBrushColor(), clYellow);
}

INSTANTIATE_TEST_SUITE_P(Inkscape, ForeignMetafileTest, ::testing::Values("border.emf", "border.wmf"),
                         [](const auto& info) { return std::string(info.param).substr(7); });

// One file, one size: LibreOffice's metafiles of an SVG page filled by a rectangle with hairline
// borders (tests/fixtures/metafile/README.md) say their picture is 6 to 9 mm smaller than the
// page and cut the drawing to it, as Inkscape and the picture figure show it. The import comes
// in at the picture figure's size, cut as it is cut, and the hairlines stay the thinnest line.
struct TPictureSizeCase {
    const char* File;
    double Width; // the picture as Inkscape reads it, millimetres
    double Height;
};

class PictureSizeTest : public MetafileImportTest, public ::testing::WithParamInterface<TPictureSizeCase> {};

TEST_P(PictureSizeTest, TheImportComesInAtThePictureFiguresSize)
{
    const TPictureSizeCase& c = GetParam();
    const QString file = test::FixturePath(QStringLiteral("metafile/") + QString::fromLatin1(c.File));
    const std::int32_t picture = Drawing.InsertWMF(0, {0, kPageHeight}, file, false);
    ASSERT_GT(picture, 0);
    const TDoubleRect frame = Drawing.Figures().back()->GetBoundsRect();
    EXPECT_NEAR(frame.Right - frame.Left, c.Width, 0.1);
    EXPECT_NEAR(std::abs(frame.Bottom - frame.Top), c.Height, 0.1);
    const std::vector<TFigurePtr> members = ImportedMembers(Drawing, file);
    ASSERT_FALSE(members.empty());
    const TDoubleRect box = Drawing.Figures().back()->GetBoundsRect();
    EXPECT_NEAR(box.Left, frame.Left, 0.5);
    EXPECT_NEAR(box.Right, frame.Right, 0.5);
    EXPECT_NEAR(std::max(box.Top, box.Bottom), std::max(frame.Top, frame.Bottom), 0.5);
    EXPECT_NEAR(std::min(box.Top, box.Bottom), std::min(frame.Top, frame.Bottom), 0.5);
    for (const TFigurePtr& member : members) {
        if (member->GetPenStyle() != TPenStyle::psClear) {
            EXPECT_EQ(member->GetPenWidth(), 0) << member->ClassName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LibreOffice, PictureSizeTest,
                         ::testing::Values(TPictureSizeCase{"libreoffice-frame.emf", 93.49, 53.49},
                                           TPictureSizeCase{"libreoffice-frame.wmf", 93.5, 53.5},
                                           TPictureSizeCase{"libreoffice-band.emf", 171.05, 31.05},
                                           TPictureSizeCase{"libreoffice-band.wmf", 171.06, 31.06}),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.File).mid(12);
                             return name.replace(u'-', u'_').replace(u'.', u'_').toStdString();
                         });

// A drawing that holds a picture, exported by the program: the picture is played into the
// export under a transform that takes its own 47 units per millimetre to the export's 4, and
// comes back at the picture's size, with its 1 mm border 1 mm wide.
class OwnExportOfAPictureTest : public MetafileImportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OwnExportOfAPictureTest, ComesBackAtThePicturesSize)
{
    TDrawingDocument source;
    source.SetPageFrame({0, 0, kPageWidth, kPageHeight});
    ASSERT_GT(source.InsertWMF(0, {20, 150}, test::FixturePath(QStringLiteral("metafile/border.emf")), false), 0);
    QTemporaryDir folder;
    const QString file = folder.filePath(QString::fromLatin1(GetParam()));
    {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        source.ExportAsWmf(file);
    }
    // The picture's invisible outline, and its border.
    const std::vector<TFigurePtr> members = ImportedMembers(Drawing, file);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->GetPenStyle(), TPenStyle::psClear);
    const TDoubleRect box = members[1]->GetBoundsRect();
    EXPECT_NEAR(box.Left, 20.5, 0.3);
    EXPECT_NEAR(box.Right, 119.5, 0.3);
    EXPECT_NEAR(std::max(box.Top, box.Bottom), 149.5, 0.3);
    EXPECT_NEAR(std::min(box.Top, box.Bottom), 90.5, 0.3);
    EXPECT_EQ(members[1]->GetPenWidth(), 4);
    EXPECT_EQ(members[1]->GetBrushColor(), clYellow);
}

INSTANTIATE_TEST_SUITE_P(Formats, OwnExportOfAPictureTest, ::testing::Values("plan.emf", "plan.wmf"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

// Inkscape's paths: each outline a polyline (its Beziers as curved segments), a stroked open one
// left open; everything inside the 40 x 31 mm frame.
TEST_F(MetafileImportTest, PathsFromAnotherProgramBecomeTheirOutlines)
{
    const std::vector<TFigurePtr> members =
        ImportedMembers(Drawing, test::FixturePath(QStringLiteral("metafile/strokes.emf")));
    EXPECT_EQ(ClassCounts(members), (std::map<QString, int>{{QStringLiteral("TPolyline"), 6}}));
    int open = 0;
    for (const TFigurePtr& figure : members) {
        const TDoubleRect box = figure->GetBoundsRect();
        EXPECT_GE(box.Left, -0.1);
        EXPECT_LE(box.Right, 40.1);
        EXPECT_GE(std::min(box.Top, box.Bottom), kPageHeight - 31.1);
        open += dynamic_cast<const TPolyline&>(*figure).IsClosed() ? 0 : 1;
    }
    EXPECT_EQ(open, 2) << "the green polyline and the orange line";
}

// The program's own metafiles come back where their figures were: an EMF at 4 pixels per
// millimetre, a placeable WMF whose header rounds those to 102 units per inch.
class OwnMetafileTest : public MetafileImportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OwnMetafileTest, ComesBackWhereItsFiguresWere)
{
    TDrawingDocument source;
    source.SetPageFrame({0, 0, kPageWidth, kPageHeight});
    source.Rectangle(0, {20, 30}, {280, 200}, TFigurePen{1, TPenStyle::psSolid, clBlue}, TFigureBrush{}, false);
    QTemporaryDir folder;
    const QString file = folder.filePath(QString::fromLatin1(GetParam()));
    {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        source.ExportAsWmf(file);
    }
    const std::vector<TFigurePtr> members = ImportedMembers(Drawing, file);
    ASSERT_EQ(members.size(), 1u);
    const TDoubleRect box = members[0]->GetBoundsRect();
    EXPECT_NEAR(box.Left, 20.0, 0.3);
    EXPECT_NEAR(box.Right, 280.0, 0.3);
    EXPECT_NEAR(std::min(box.Top, box.Bottom), 30.0, 0.3);
    EXPECT_NEAR(std::max(box.Top, box.Bottom), 200.0, 0.3);
    EXPECT_EQ(members[0]->GetPenWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, OwnMetafileTest, ::testing::Values("plan.emf", "plan.wmf"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

// The mutations that broke the player load or are refused cleanly, and import without harm.
TEST_F(MetafileImportTest, HostileMetafilesImportWithoutHarm)
{
    const QDir bad(test::FixturePath(QStringLiteral("metafile/bad")));
    const QStringList names = bad.entryList({QStringLiteral("*.emf"), QStringLiteral("*.wmf")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        TDrawingDocument drawing;
        try {
            ImportWMF(drawing, 0, bad.filePath(name));
        } catch (const Exception&) {
            EXPECT_TRUE(drawing.Figures().empty());
        }
    }
}

TEST_F(MetafileImportTest, AFileThatIsNoMetafileRaisesAndChangesNothing)
{
    EXPECT_THROW(ImportWMF(Drawing, 0, test::FixturePath(QStringLiteral("dxf/ezdxf-r12.dxf"))), Exception);
    EXPECT_TRUE(Drawing.Figures().empty());
    EXPECT_FALSE(Drawing.Modified());
}

} // namespace
} // namespace kredix
