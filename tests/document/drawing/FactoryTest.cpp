// The figure factories as a table (class made, layer fallback, selection, undo, refusal of
// values that are no numbers), the values they set, snapping to figure points and the macro
// entry points with a script component that records what it is given.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/drawing/TScriptComponent.h"
#include "model/figures/TBlock.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"
#include "model/geometry/Geometry.h"
#include "platform/system/Exception.h"
#include "platform/system/TTextCodec.h"
#include "tests/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kredix {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const TFigurePen kPen{2, TPenStyle::psDash, clRed};
const TFigureBrush kBrush{TBrushStyle::bsSolid, clBlue};

using TFactoryCall = std::function<std::int32_t(TDrawingDocument&, int layer, bool select)>;

struct TFactoryCase {
    const char* Name;
    TFactoryCall Call;
    const char* ClassName;
};

void PrintTo(const TFactoryCase& c, std::ostream* out)
{
    *out << c.Name;
}

const TFactoryCase kFactories[] = {
    {"Line",
     [](auto& d, int l, bool s) {
         return d.Line(l, {1, 2}, {30, 40}, kPen, TRowStyle::rsBothSolid, s);
     },
     "TLine"},
    {"Vertex",
     [](auto& d, int l, bool s) {
         return d.Vertex(l, {5, 6}, s);
     },
     "TVertex"},
    {"PolyLine",
     [](auto& d, int l, bool s) {
         return d.PolyLine(l, {{0, 0}, {10, 0}, {10, 10}}, kPen, TRowStyle::rsNone, kBrush, false, s);
     },
     "TPolyline"},
    {"Polygon",
     [](auto& d, int l, bool s) {
         return d.Polygon(l, {{0, 0}, {10, 0}, {5, 8}}, kPen, kBrush, s);
     },
     "TPolyline"},
    {"Ellipse3P",
     [](auto& d, int l, bool s) {
         return d.Ellipse3P(l, {0, 0}, {20, 0}, {10, 5}, kPen, kBrush, s);
     },
     "TEllipse"},
    {"Ellipse",
     [](auto& d, int l, bool s) {
         return d.Ellipse(l, {50, 50}, 20, 10, 0.3, kPen, kBrush, s);
     },
     "TEllipse"},
    {"Circle",
     [](auto& d, int l, bool s) {
         return d.Circle(l, {50, 50}, 12, kPen, kBrush, s);
     },
     "TCircle"},
    {"Arc",
     [](auto& d, int l, bool s) {
         return d.Arc(l, {50, 50}, 12, 0.5, 2.0, kPen, kBrush, TArcKind::akChord, s);
     },
     "TArc"},
    {"Rectangle",
     [](auto& d, int l, bool s) {
         return d.Rectangle(l, {10, 10}, {40, 30}, kPen, kBrush, s);
     },
     "TRectangle"},
    {"InsertBitmap",
     [](auto& d, int l, bool s) {
         return d.InsertBitmap(l, {10, 10}, test::FixturePath(QStringLiteral("figures/picture.bmp")), true, s);
     },
     "TBMPObject"},
    {"TextOut",
     [](auto& d, int l, bool s) {
         return d.TextOut(l, {10, 10}, 0.5, 5.0, 1.0, QStringLiteral("Łódź"), QStringLiteral("Arial"), 238, clRed, s);
     },
     "TText"},
    {"InsertWMF",
     [](auto& d, int l, bool s) {
         return d.InsertWMF(l, {10, 10}, test::FixturePath(QStringLiteral("metafile/sample.emf")), s);
     },
     "TWMFObject"},
};

class FactoryTable : public ::testing::TestWithParam<TFactoryCase> {
protected:
    void SetUp() override
    {
        Drawing.NewLayer(QStringLiteral("Druga"));
        Drawing.OnObjectInserted = [this] { ++Inserted; };
        Drawing.SetModified(false);
    }

    TDrawingDocument Drawing;
    int Inserted = 0;
};

TEST_P(FactoryTable, MakesTheFigureOnTopAndTellsWhoListens)
{
    const std::int32_t handle = GetParam().Call(Drawing, 1, false);
    ASSERT_GT(handle, 0);
    ASSERT_EQ(Drawing.Figures().size(), 1u);
    const TFigurePtr& figure = Drawing.Figures().back();
    EXPECT_EQ(static_cast<std::int32_t>(figure->GetHandle()), handle);
    EXPECT_EQ(figure->ClassName(), QString::fromLatin1(GetParam().ClassName));
    EXPECT_EQ(figure->GetLayer(), Drawing.GetLayer(1));
    EXPECT_EQ(figure->GetReal(), 1);
    EXPECT_FALSE(figure->GetSelected());
    EXPECT_FALSE(Drawing.HasSelection());
    EXPECT_EQ(Inserted, 1);
    EXPECT_TRUE(Drawing.Modified());
}

TEST_P(FactoryTable, ALayerOutsideTheListMeansTheBaseLayer)
{
    for (int layer : {-1, Drawing.GetLayerCount(), 1000}) {
        ASSERT_GT(GetParam().Call(Drawing, layer, false), 0) << layer;
        EXPECT_EQ(Drawing.Figures().back()->GetLayer(), Drawing.GetLayer(0)) << layer;
    }
}

TEST_P(FactoryTable, SelectsWhenAsked)
{
    GetParam().Call(Drawing, 0, true);
    EXPECT_TRUE(Drawing.Figures().back()->GetSelected());
    EXPECT_TRUE(Drawing.HasSelection());
}

TEST_P(FactoryTable, EachFigureIsOneUndoStepAndOneNotice)
{
    int inserted = 0;
    Drawing.OnObjectInserted = [&] { ++inserted; };
    GetParam().Call(Drawing, 0, false);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(Drawing.UndoList().Count(), 1);
    Drawing.Undo();
    EXPECT_TRUE(Drawing.Figures().empty());
    Drawing.Redo();
    EXPECT_EQ(Drawing.Figures().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Factories, FactoryTable, ::testing::ValuesIn(kFactories),
                         [](const auto& info) { return std::string(info.param.Name); });

// Values that are no numbers, from a macro or a plug-in, make no figure.
struct TRefusedCase {
    const char* Name;
    std::function<std::int32_t(TDrawingDocument&)> Call;
};

void PrintTo(const TRefusedCase& c, std::ostream* out)
{
    *out << c.Name;
}

const TRefusedCase kRefused[] = {
    {"PolyLineOfOnePoint",
     [](auto& d) {
         return d.PolyLine(0, {{1, 1}}, kPen, {}, kBrush, false, false);
     }},
    {"PolygonOfNoPoint", [](auto& d) { return d.Polygon(0, {}, kPen, kBrush, false); }},
    {"LineToNaN",
     [](auto& d) {
         return d.Line(0, {0, 0}, {kNaN, 1}, kPen, {}, false);
     }},
    {"VertexAtInfinity",
     [](auto& d) {
         return d.Vertex(0, {std::numeric_limits<double>::infinity(), 0}, true);
     }},
    {"PolyLineThroughNaN",
     [](auto& d) {
         return d.PolyLine(0, {{0, 0}, {1, kNaN}}, kPen, {}, kBrush, false, false);
     }},
    {"CircleOfNaNRadius",
     [](auto& d) {
         return d.Circle(0, {0, 0}, kNaN, kPen, kBrush, false);
     }},
    {"ArcOfNaNAngle",
     [](auto& d) {
         return d.Arc(0, {0, 0}, 5, kNaN, 1, kPen, kBrush, TArcKind::akArc, false);
     }},
    {"EllipseTurnedByNaN",
     [](auto& d) {
         return d.Ellipse(0, {0, 0}, 5, 3, kNaN, kPen, kBrush, false);
     }},
    {"TextOfNaNHeight",
     [](auto& d) {
         return d.TextOut(0, {0, 0}, 0, kNaN, 1, QStringLiteral("a"), QStringLiteral("Arial"), 0, 0, false);
     }},
};

class RefusedFactory : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(RefusedFactory, LeavesTheDrawingUnchanged)
{
    TDrawingDocument drawing;
    int inserted = 0;
    drawing.OnObjectInserted = [&] { ++inserted; };
    EXPECT_EQ(GetParam().Call(drawing), TDrawingDocument::kNoFigure);
    EXPECT_TRUE(drawing.Figures().empty());
    EXPECT_EQ(inserted, 0);
    EXPECT_FALSE(drawing.Modified());
    EXPECT_FALSE(drawing.HasSelection());
}

INSTANTIATE_TEST_SUITE_P(Factories, RefusedFactory, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FactoryValuesTest, FiguresTakeTheGivenValues)
{
    TDrawingDocument drawing;
    drawing.Line(0, {1, 2}, {30, 40}, kPen, TRowStyle::rsLeftLight, false);
    const auto& line = dynamic_cast<const TLine&>(*drawing.Figures().back());
    EXPECT_EQ(line.GetPoints(), (TDoublePointArr{{1, 2}, {30, 40}}));
    EXPECT_EQ(line.GetPenWidth(), 2);
    EXPECT_EQ(line.GetPenStyle(), TPenStyle::psDash);
    EXPECT_EQ(line.GetPenColor(), clRed);
    EXPECT_EQ(line.GetRowStyle(), TRowStyle::rsLeftLight);

    drawing.Polygon(0, {{0, 0}, {10, 0}, {5, 8}}, kPen, kBrush, false);
    const auto& polygon = dynamic_cast<const TPolyline&>(*drawing.Figures().back());
    EXPECT_TRUE(polygon.IsClosed());
    EXPECT_EQ(polygon.GetRowStyle(), TRowStyle::rsNone);
    EXPECT_EQ(polygon.GetBrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(polygon.GetBrushColor(), clBlue);

    drawing.Rectangle(0, {10, 10}, {40, 30}, kPen, kBrush, false);
    EXPECT_EQ(drawing.Figures().back()->GetPoints(), (TDoublePointArr{{10, 10}, {40, 10}, {40, 30}, {10, 30}}));

    drawing.Arc(0, {50, 50}, 12, 0.5, 2.0, kPen, kBrush, TArcKind::akPie, false);
    const auto& arc = dynamic_cast<const TArc&>(*drawing.Figures().back());
    EXPECT_EQ(arc.GetStartAngle(), 0.5);
    EXPECT_EQ(arc.GetEndAngle(), 2.0);
    EXPECT_EQ(arc.GetArcStyle(), 1);

    drawing.TextOut(0, {10, 20}, 0.5, 5.0, 1.0, QStringLiteral("Łódź"), QStringLiteral("Arial"), 238, clRed, false);
    const auto& text = dynamic_cast<const TText&>(*drawing.Figures().back());
    EXPECT_EQ(text.GetAngle2(), 0.5);
    EXPECT_EQ(text.GetText(), QStringLiteral("Łódź"));
    EXPECT_EQ(text.GetHeight(), 5.0);
    EXPECT_EQ(text.GetFont().Charset, 238);
    EXPECT_EQ(text.GetPoint(1), (TDoublePoint{10, 20}));
    // The box turns with the text: point 2 lies along the text angle from the anchor.
    EXPECT_NEAR(AngleBetween(text.GetPoint(1), text.GetPoint(2)), 0.5, 1e-9);

    drawing.InsertBitmap(0, {0, 0}, test::FixturePath(QStringLiteral("figures/picture.bmp")), true, false);
    EXPECT_TRUE(dynamic_cast<const TBMPObject&>(*drawing.Figures().back()).GetTransparent());
}

TEST(FactoryValuesTest, APictureThatCannotBeReadRaisesAndAddsNothing)
{
    TDrawingDocument drawing;
    EXPECT_THROW(drawing.InsertBitmap(0, {0, 0}, QStringLiteral("/nonexistent/picture.bmp"), false, false),
                 EPictureLoad);
    EXPECT_THROW(drawing.InsertWMF(0, {0, 0}, QStringLiteral("/nonexistent/picture.emf"), false), EPictureLoad);
    EXPECT_TRUE(drawing.Figures().empty());
}

// A block of the list, a block inside a plain group, and a block inside a block (not counted).
TEST(FactoryValuesTest, CountBlockCountsBlocksOfTheListAndInsidePlainGroups)
{
    TDrawingDocument drawing;
    const auto block = [&](const QString& name) {
        std::shared_ptr<TBlock> made = TFigure::Make<TBlock>(drawing.GetLayer(0), 1, &drawing);
        made->SetBlockName(name);
        return made;
    };
    const std::shared_ptr<TBlock> outer = block(QStringLiteral("Okno"));
    outer->AddFigure(block(QStringLiteral("Okno")));
    std::shared_ptr<TFigureGrp> group = TFigure::Make<TFigureGrp>(drawing.GetLayer(0), 1, &drawing);
    group->AddFigure(block(QStringLiteral("Okno")));
    group->AddFigure(block(QStringLiteral("Drzwi")));
    drawing.AddFigure(outer);
    drawing.AddFigure(group);
    drawing.AddFigure(block(QStringLiteral("Drzwi")));
    EXPECT_EQ(drawing.CountBlock(QStringLiteral("Okno")), 2);
    EXPECT_EQ(drawing.CountBlock(QStringLiteral("Drzwi")), 2);
    EXPECT_EQ(drawing.CountBlock(QStringLiteral("Brak")), 0);
}

// --- Snapping ----------------------------------------------------------------------------------------

TEST(SnapTest, APointWithinThreeMillimetresOnBothAxesSnapsToTheFigurePoint)
{
    TDrawingDocument drawing;
    drawing.Rectangle(0, {10, 10}, {40, 30}, kPen, kBrush, false);
    double x = 42.9, y = 32.9;
    EXPECT_TRUE(drawing.FindNearPoint(x, y));
    EXPECT_EQ(x, 40.0);
    EXPECT_EQ(y, 30.0);
    x = 43.1;
    y = 32.9;
    EXPECT_FALSE(drawing.FindNearPoint(x, y));
    EXPECT_EQ(x, 43.1);
}

TEST(SnapTest, TheLowestFigureWinsAndTheEventIsAskedWhenNoPointIsNear)
{
    TDrawingDocument drawing;
    drawing.GetLayer(0)->SetState(TLayerState::lsHidden);
    drawing.Line(0, {0, 0}, {100, 0}, kPen, {}, false);
    drawing.Line(0, {1, 1}, {50, 50}, kPen, {}, false);
    std::vector<THandle> asked;
    drawing.OnSnapToFigure = [&](TFigure& figure, double& x, double& y) {
        asked.push_back(figure.GetHandle());
        x = 7;
        y = 0;
        return true;
    };
    double x = 1.5, y = 1.5;
    EXPECT_TRUE(drawing.FindNearPoint(x, y));
    EXPECT_EQ((TDoublePoint{x, y}), (TDoublePoint{0, 0}));
    EXPECT_TRUE(asked.empty());
    x = 20;
    y = 1;
    EXPECT_TRUE(drawing.FindNearPoint(x, y));
    EXPECT_EQ(asked, (std::vector<THandle>{drawing.Figures().front()->GetHandle()}));
    EXPECT_EQ(x, 7);
}

// --- Macro entry points --------------------------------------------------------------------------------

class TRecordingComponent : public TScriptComponent {
public:
    void SetScript(const QStringList& lines) override { FScript = lines; }
    const QStringList& Script() const override { return FScript; }
    void Compile(const QString& selfName) override { SelfName = selfName; }
    void Run() override
    {
        Target = ScriptDrawing();
        Runs.append(FScript);
        if (FScript.contains(QStringLiteral("fail")))
            throw Exception(QStringLiteral("Syntax error"));
    }

    QString SelfName;
    TDrawingDocument* Target = nullptr;
    QList<QStringList> Runs;

private:
    QStringList FScript;
};

class MacroEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Previous = SetScriptComponentFactory([this] {
            auto component = std::make_unique<TRecordingComponent>();
            Component = component.get();
            return component;
        });
        Drawing = std::make_unique<TDrawingDocument>();
        Drawing->ScriptComponent();
        Other = std::make_unique<TDrawingDocument>();
        Drawing->SetModified(false);
    }
    void TearDown() override
    {
        Drawing.reset();
        SetScriptComponentFactory(Previous);
    }

    TScriptComponentFactory Previous;
    TRecordingComponent* Component = nullptr;
    std::unique_ptr<TDrawingDocument> Drawing;
    std::unique_ptr<TDrawingDocument> Other;
};

TEST_F(MacroEntryTest, TheThreeEntriesRunTheLinesOnThisDrawing)
{
    const QStringList lines{QStringLiteral("begin"), QStringLiteral("end.")};
    Drawing->RunMacro(lines);
    EXPECT_EQ(Component->Target, Drawing.get());
    EXPECT_EQ(Component->SelfName, QStringLiteral("Self"));
    EXPECT_FALSE(Drawing->Modified()) << "a run that changes nothing leaves the drawing as it was";
    EXPECT_TRUE(Drawing->Figures().empty());

    Drawing->RunMacroText(QStringLiteral("begin\r\nend.\n"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("makro.cmf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToCp1250(QStringLiteral("begin\r\n{ żółw }\rend.")));
    file.close();
    Drawing->RunMacroFile(path);
    EXPECT_EQ(Component->Runs,
              (QList<QStringList>{
                  lines, lines, {QStringLiteral("begin"), QStringLiteral("{ żółw }"), QStringLiteral("end.")}}));
}

TEST_F(MacroEntryTest, AMissingFileIsSkippedAndAFailureLeavesModifiedAlone)
{
    Drawing->RunMacroFile(QStringLiteral("/nonexistent/makro.cmf"));
    EXPECT_TRUE(Component->Runs.isEmpty());
    EXPECT_FALSE(Drawing->Modified());
    EXPECT_THROW(Drawing->RunMacro({QStringLiteral("fail")}), Exception);
    EXPECT_FALSE(Drawing->Modified());
}

} // namespace
} // namespace kredix
