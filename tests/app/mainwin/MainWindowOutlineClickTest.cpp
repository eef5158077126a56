// Clicks with the selector in kdraw's window on large round outlines around a text near their
// bottom line: an unfilled ellipse, arc, pie or chord takes a click only near its line, as a
// circle does, so a click on the letters 3 mm inside selects the text, and a click on the line
// selects the outline; a filled one takes the click anywhere inside.

#include "tests/TestSupport.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "document/drawing/TDrawingDocument.h"
#include "macro/StartMacroLanguage.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace kdraw::test {
namespace {

using namespace kredix;

constexpr TDoublePoint kCentre{100, 80};
constexpr double kDegrees = std::numbers::pi / 180.0;
// On the letters of the text, 3 mm above the outlines' lowest point (100, 15).
constexpr TDoublePoint kOnTheText{100, 18};
constexpr TDoublePoint kOutlineBottom{100, 15};

const TFigurePen kPen{1, TPenStyle::psSolid, clBlack};
const TFigureBrush kClear{TBrushStyle::bsClear, clNone};
const TFigureBrush kSolid{TBrushStyle::bsSolid, clYellow};

struct TOutlineCase {
    const char* Name;
    std::function<void(TDrawingDocument&)> Draw;
    bool Filled;
};

void PrintTo(const TOutlineCase& row, std::ostream* out)
{
    *out << row.Name;
}

// Each outline's lowest point is (100, 15).
const TOutlineCase kCases[] = {
    {"UnfilledEllipse", [](TDrawingDocument& d) { d.Ellipse(0, kCentre, 90, 65, 0, kPen, kClear, false); }, false},
    {"UnfilledTurnedEllipse",
     [](TDrawingDocument& d) { d.Ellipse(0, kCentre, 65, 90, 90 * kDegrees, kPen, kClear, false); }, false},
    {"UnfilledFullArc", [](TDrawingDocument& d) { d.Arc(0, kCentre, 65, 0, 0, kPen, kClear, TArcKind::akArc, false); },
     false},
    {"UnfilledArc",
     [](TDrawingDocument& d) {
         d.Arc(0, kCentre, 65, 200 * kDegrees, 340 * kDegrees, kPen, kClear, TArcKind::akArc, false);
     },
     false},
    {"UnfilledPie",
     [](TDrawingDocument& d) {
         d.Arc(0, kCentre, 65, 200 * kDegrees, 340 * kDegrees, kPen, kClear, TArcKind::akPie, false);
     },
     false},
    {"UnfilledChord",
     [](TDrawingDocument& d) {
         d.Arc(0, kCentre, 65, 200 * kDegrees, 340 * kDegrees, kPen, kClear, TArcKind::akChord, false);
     },
     false},
    {"FilledEllipse", [](TDrawingDocument& d) { d.Ellipse(0, kCentre, 90, 65, 0, kPen, kSolid, false); }, true},
    {"FilledPie",
     [](TDrawingDocument& d) {
         d.Arc(0, kCentre, 65, 200 * kDegrees, 340 * kDegrees, kPen, kSolid, TArcKind::akPie, false);
     },
     true},
};

class MainWindowOutlineClickTest : public ::testing::TestWithParam<TOutlineCase> {
protected:
    MainWindowOutlineClickTest() { StartMacroLanguage(); }

    void TearDown() override
    {
        EXPECT_TRUE(FShown.FPrompts.AllAnswered()) << FShown.FPrompts.Failures().join("; ").toStdString();
    }

    // A click with the selector on the pixel of p.
    void Click(TDoublePoint p)
    {
        double x = p.X;
        double y = p.Y;
        FShown.Editor().WorldToScreen(x, y);
        const QPoint pixel(RoundHalfEven(x), RoundHalfEven(y));
        QWidget* surface = FShown.Editor().Surface();
        for (const auto& [type, button, held] :
             {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
              std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent event(type, QPointF(pixel), QPointF(surface->mapToGlobal(pixel)), button, held, {});
            QApplication::sendEvent(surface, &event);
        }
    }

    TShownMainWindow FShown;
};

TEST_P(MainWindowOutlineClickTest, TheTextInsideOrTheOutlineTakesTheClick)
{
    TDrawingDocument& drawing = FShown.Editor().Document();
    drawing.TextOut(0, {80, 23}, 0, 6, 0, QStringLiteral("ABCDEFGH"), QStringLiteral("DejaVu Sans"), 238, clBlack,
                    false);
    GetParam().Draw(drawing);
    FShown.Editor().Refresh();
    ASSERT_EQ(drawing.Figures().size(), 2u);
    const TFigure& text = *drawing.Figures()[0];
    const TFigure& outline = *drawing.Figures()[1];
    QTest::keyClick(FShown.F.Window.get(), Qt::Key_F1, Qt::ControlModifier);
    QApplication::processEvents();

    Click(kOnTheText);
    EXPECT_EQ(text.GetSelected(), !GetParam().Filled);
    EXPECT_EQ(outline.GetSelected(), GetParam().Filled);
    Click(kOutlineBottom);
    EXPECT_TRUE(outline.GetSelected());
    EXPECT_FALSE(text.GetSelected());
}

INSTANTIATE_TEST_SUITE_P(Outlines, MainWindowOutlineClickTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TOutlineCase>& info) { return info.param.Name; });

} // namespace
} // namespace kdraw::test
