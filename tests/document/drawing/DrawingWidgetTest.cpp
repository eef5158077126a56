// The drawing component on the offscreen platform: page, grid, figures by layer state and
// selection handles in the shown image, the saved surface without marks, the engine left without
// a canvas after each pass, handles found within three pixels at any zoom, and the selection's
// state reaching the broadcasters' subscribers.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/drawing/TDrawingStateIds.h"
#include "document/drawing/TEngineBinding.h"
#include "document/drawing/TLMDrawing.h"
#include "model/figures/TFigureGrp.h"
#include "platform/canvas/TImageCanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace kredix {
namespace {

constexpr TColor kPage = 0x00FFFF; // yellow
constexpr TColor kGrid = clLime;
constexpr TColor kMaroonLine = clMaroon;

QRgb Rgb(TColor color)
{
    return ToQColor(color).rgb();
}

// A shown drawing with a 100 x 50 mm page (origin at the top left, 10 mm grid) and, bottom to
// top: a maroon line on the base layer at y 22, a red one on a hidden layer at y 32, a green one
// on a grayed layer at y 42, and a group on the hidden layer whose purple member lies on the
// base layer at y 22 right of the first line.
class ShownDrawing : public ::testing::Test {
protected:
    ShownDrawing()
    {
        FDrawing.resize(800, 600);
        FDrawing.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FDrawing));
        QApplication::processEvents();
        FDrawing.SetVerticalZero(TVertZero::vzTop);
        FDrawing.SetWorkWidth(100);
        FDrawing.SetWorkHeight(50);
        FDrawing.SetGridStep(10);
        FDrawing.SetGridColor(kGrid);
        FDrawing.SetPageColor(kPage);
        TDrawingDocument& doc = FDrawing.Document();
        const int hidden = doc.NewLayer(QStringLiteral("Ukryta"));
        const int grayed = doc.NewLayer(QStringLiteral("Szara"));
        doc.GetLayer(hidden)->SetState(TLayerState::lsHidden);
        doc.GetLayer(grayed)->SetState(TLayerState::lsGrayed);
        doc.AddFigure(Line(0, 22, kMaroonLine, 0));
        doc.AddFigure(Line(0, 32, clRed, hidden));
        doc.AddFigure(Line(0, 42, clGreen, grayed));
        auto group = std::shared_ptr<TFigureGrp>(
            static_cast<TFigureGrp*>(TFigureGrp::Class().Create(doc.GetLayer(hidden), 1, &doc).release()));
        group->AddFigure(Line(50, 22, clPurple, 0));
        doc.AddFigure(group);
        FDrawing.Refresh();
    }

    TFigurePtr Line(double x, double y, TColor color, int layer)
    {
        auto line = FLine.New(FDrawing.Document(), FDrawing.Document().GetLayer(layer), TDoublePoint{x + 2, y},
                              TDoublePoint{x + 48, y});
        line->SetPenColor(color);
        line->SetPenWidth(1);
        line->SetPenStyle(TPenStyle::psSolid);
        return line;
    }
    QPoint Pixel(double x, double y) const
    {
        FDrawing.WorldToScreen(x, y);
        return {static_cast<int>(x), static_cast<int>(y)};
    }
    QRgb Shown(double x, double y) const { return FDrawing.ScreenImage().pixel(Pixel(x, y)); }

    test::TCountedFigureClass FLine{QStringLiteral("TShownLine"), TShapeKind::skTwoPoint};
    TLMDrawing FDrawing;
};

TEST_F(ShownDrawing, PaintsPageGridAndFiguresByTheirLayerState)
{
    EXPECT_EQ(Shown(5, 5), Rgb(kPage));
    EXPECT_EQ(Shown(10, 5), Rgb(kGrid));
    EXPECT_EQ(Shown(25, 22), Rgb(kMaroonLine));
    EXPECT_EQ(Shown(25, 32), Rgb(kPage));                 // hidden layer
    EXPECT_EQ(Shown(25, 42), Rgb(TFigure::kGrayedColor)); // grayed layer
    EXPECT_EQ(Shown(75, 22), Rgb(clPurple));              // member of a group on a hidden layer
    EXPECT_EQ(FDrawing.Document().DrawEngine().GetCanvas().Backend(), nullptr);
}

TEST_F(ShownDrawing, HandlesAreDrawnOverTheSavedSurfaceAndGoWithTheSelection)
{
    const QPoint end = Pixel(2, 22);
    const QPoint besideEnd = end - QPoint(0, 2);
    ASSERT_TRUE(FDrawing.Document().SelectByPoint(0, false, 25, 22));
    EXPECT_EQ(FDrawing.ScreenImage().pixel(besideEnd), Rgb(kEditHandleColor));
    EXPECT_EQ(FDrawing.SavedSurface().pixel(besideEnd), Rgb(kPage));
    EXPECT_EQ(FDrawing.Document().DrawEngine().GetCanvas().Backend(), nullptr);
    FDrawing.Document().DeSelectAll(0);
    EXPECT_EQ(FDrawing.ScreenImage().pixel(besideEnd), Rgb(kPage));
    EXPECT_EQ(FDrawing.ScreenImage().pixel(Pixel(25, 22)), Rgb(kMaroonLine));
}

// A guide pulled from the ruler becomes part of the page picture at once, so the quick repaint of
// a selection change, which starts from the saved surface, keeps showing it.
TEST_F(ShownDrawing, AGuideDroppedFromTheRulerStaysWhenTheSelectionChanges)
{
    const QPoint onGuide = Pixel(75, 35);
    ASSERT_EQ(Shown(75, 35), Rgb(kPage));
    QTest::mousePress(FDrawing.HorzRuler(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(onGuide), QPointF(FDrawing.Surface()->mapToGlobal(onGuide)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FDrawing.Surface(), &move);
    QTest::mouseRelease(FDrawing.Surface(), Qt::LeftButton, Qt::NoModifier, onGuide);
    ASSERT_EQ(FDrawing.Guides().size(), 1u);
    EXPECT_NE(Shown(75, 35), Rgb(kPage));
    EXPECT_NE(FDrawing.SavedSurface().pixel(onGuide), Rgb(kPage));
    ASSERT_TRUE(FDrawing.Document().SelectByPoint(0, false, 25, 22));
    EXPECT_NE(Shown(75, 35), Rgb(kPage));
    FDrawing.Document().DeSelectAll(0);
    EXPECT_NE(Shown(75, 35), Rgb(kPage));
}

// An export-like pass onto an image of its own: only the selected figures, then the engine is
// back without a canvas.
TEST_F(ShownDrawing, SelectedFiguresDrawOntoACanvasBoundForOnePass)
{
    ASSERT_TRUE(FDrawing.Document().SelectByPoint(0, false, 25, 22));
    QImage image(FDrawing.ScreenImage().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        TEngineBinding binding(FDrawing.Document(), paint.Canvas);
        FDrawing.Document().DrawSelectedFigures();
    }
    EXPECT_EQ(FDrawing.Document().DrawEngine().GetCanvas().Backend(), nullptr);
    EXPECT_EQ(image.pixel(Pixel(25, 22)), Rgb(kMaroonLine));
    EXPECT_EQ(image.pixel(Pixel(75, 22)), Rgb(clWhite));
}

TEST_F(ShownDrawing, HandlesAreFoundWithinThreePixelsAtAnyZoom)
{
    ASSERT_TRUE(FDrawing.Document().SelectByPoint(0, false, 25, 22));
    for (const int scale : {100, 400}) {
        FDrawing.SetScale(scale);
        const double pixel = 1.0 / FDrawing.ZoomFactor();
        const TModPoint* near = FDrawing.Document().FindModPoint(2 + 2 * pixel, 22 - 2 * pixel);
        ASSERT_NE(near, nullptr) << scale;
        EXPECT_EQ(near->Index, 1);
        EXPECT_EQ(FDrawing.Document().FindModPoint(2 + 4 * pixel, 22), nullptr) << scale;
    }
}

TEST_F(ShownDrawing, ClicksHitInScreenPixelsOfTheView)
{
    const double pixel = 1.0 / FDrawing.ZoomFactor();
    EXPECT_NE(FDrawing.Document().CheckByPoint(0, 25, 22 + 2 * pixel), nullptr);
    EXPECT_EQ(FDrawing.Document().CheckByPoint(0, 25, 22 + 6 * pixel), nullptr);
}

TEST_F(ShownDrawing, TheViewsSettersAndOriginReachTheDocument)
{
    FDrawing.SetModified(false);
    FDrawing.SetGrids(false);
    EXPECT_TRUE(FDrawing.Document().Modified());
    EXPECT_EQ(FDrawing.Document().GetVerticalZero(), 1);
    EXPECT_EQ(FDrawing.Document().GetWorkWidth(), 100);
    for (const auto& layer : FDrawing.Document().Layers())
        EXPECT_EQ(layer->GetVerticalZero(), 1);
}

// --- Broadcast ---------------------------------------------------------------------------------------

struct TNotice {
    int State;
    QString Text;
    double Value;
    int Flag;
    friend bool operator==(const TNotice&, const TNotice&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TNotice& n)
    {
        return out << "(" << n.State << ", " << n.Text.toStdString() << ", " << n.Value << ", " << n.Flag << ")";
    }
};

class BroadcastTest : public ::testing::Test {
protected:
    BroadcastTest()
    {
        for (int i = 0; i < 2; ++i) {
            auto line = FLine.New(FDrawing.Document(), FDrawing.Document().GetLayer(0), TDoublePoint{0, i * 20.0},
                                  TDoublePoint{10, i * 20.0});
            FDrawing.Document().AddFigure(line);
        }
    }
    std::vector<TNotice>& Listen(int id)
    {
        auto& notices = FNotices[id];
        FDrawing.AddEventListener(id, this,
                                  [&notices](int, int state, const QString& text, double value, std::uint8_t flag) {
                                      notices.push_back({state, text, value, flag});
                                  });
        notices.clear();
        return notices;
    }
    TFigure& At(int i) { return *FDrawing.Document().Figures()[static_cast<std::size_t>(i)]; }

    test::TCountedFigureClass FLine{QStringLiteral("TStateLine"), TShapeKind::skTwoPoint};
    TLMDrawing FDrawing;
    std::map<int, std::vector<TNotice>> FNotices;
};

TEST_F(BroadcastTest, PenWidthIsSentAsAnIndexFromTheSelectionOrTheDefault)
{
    std::vector<TNotice>& width = Listen(kPenWidthEngineId);
    FDrawing.Document().SetDefaultPenWidth(3);
    FDrawing.Document().SetDefaultPenWidth(0);
    At(0).SetPenWidth(1);
    FDrawing.Document().SelectByPoint(0, false, 5, 0);
    ASSERT_EQ(width.size(), 3u);
    EXPECT_EQ(width[0], (TNotice{2, QString(), 0, 1}));
    EXPECT_EQ(width[1].State, 0);
    EXPECT_EQ(width[2].State, 0);
    EXPECT_EQ(width[2].Flag, 1);

    FDrawing.Document().DeSelectAll(0);
    FDrawing.Document().SetDefaultPenWidth(3);
    FDrawing.Refresh();
    EXPECT_EQ(width.back().State, 2);
}

TEST_F(BroadcastTest, CommonValuesIgnoreUnsetOnesAndFallBackWhenFiguresDiffer)
{
    At(0).SetPenWidth(-1);
    At(1).SetPenWidth(3);
    FDrawing.Document().SelectAll(0);
    EXPECT_EQ(FDrawing.Document().GetSelectionPenWidth(), 3);
    At(0).SetPenWidth(1);
    FDrawing.Refresh();
    EXPECT_EQ(FDrawing.Document().GetSelectionPenWidth(), FDrawing.Document().GetDefaults().PenWidth);
}

TEST_F(BroadcastTest, PenColourRecoloursTheSelectionOrSetsTheDefault)
{
    std::vector<TNotice>& colour = Listen(kPenColorEngineId);
    FDrawing.Document().SelectAll(0);
    colour.clear();
    FDrawing.Document().SetDefaultPenColor(clRed);
    EXPECT_EQ(At(0).GetPenColor(), clRed);
    EXPECT_EQ(At(1).GetPenColor(), clRed);
    EXPECT_EQ(FDrawing.Document().GetDefaults().PenColor, clBlack);
    EXPECT_EQ(FDrawing.Document().UndoList().Count(), 1);
    ASSERT_FALSE(colour.empty());
    EXPECT_EQ(colour.back().State, clRed); // the repaint pushed the selection's colour

    FDrawing.Document().DeSelectAll(0);
    colour.clear();
    FDrawing.Document().SetDefaultPenColor(clBlue);
    EXPECT_EQ(FDrawing.Document().GetDefaults().PenColor, clBlue);
    ASSERT_EQ(colour.size(), 1u);
    EXPECT_EQ(colour[0].State, clBlue);
    EXPECT_EQ(colour[0].Flag, 1);
}

TEST_F(BroadcastTest, EnableFlagsFollowWhatIsSelected)
{
    std::vector<TNotice>& any = Listen(kAnySelectedEngineId);
    std::vector<TNotice>& groups = Listen(kGroupsSelectedEngineId);
    FDrawing.Document().SelectAll(0);
    EXPECT_EQ(any.back().Flag, 1);
    EXPECT_EQ(groups.back().Flag, 0);
    FDrawing.Document().GroupSelection();
    EXPECT_EQ(groups.back().Flag, 1);
    FDrawing.Document().DeSelectAll(0);
    EXPECT_EQ(any.back().Flag, 0);
}

TEST_F(BroadcastTest, EverySetToolIsAnnouncedWithTheTool)
{
    std::vector<TNotice>& tool = Listen(kToolEngineId);
    FDrawing.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    FDrawing.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    ASSERT_EQ(tool.size(), 2u);
    EXPECT_EQ(tool[1], (TNotice{4, QStringLiteral("TLine"), 0, 1}));
}

TEST_F(BroadcastTest, FontAndTextHeightComeFromTheDefaults)
{
    std::vector<TNotice>& name = Listen(kFontNameEngineId);
    std::vector<TNotice>& height = Listen(kTextHeightEngineId);
    std::vector<TNotice>& charset = Listen(kCharsetEngineId);
    FDrawing.Document().Font().Charset = 238;
    FDrawing.Document().SetDefaultTextHeight(0);
    FDrawing.Refresh();
    EXPECT_EQ(name.back().Text, FDrawing.Document().Font().Name);
    EXPECT_EQ(height.back().Value, 80.0);
    EXPECT_EQ(charset.back().State, 14);
}

} // namespace
} // namespace kredix
