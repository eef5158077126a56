// The function graph of the draw engine: tick positions at several zooms (none where a unit
// rounds below a pixel), labels and their values (in pi too), the curve's pixels, columns that
// cannot be computed, formulas that do not compile, the caller's clip and font given back,
// bounded work for far origins and huge boxes, and the pixels of a graph on a real image.

#include "model/engine/TLMDrawEngine.h"
#include "platform/canvas/TFontMetrics.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

constexpr TColor kCurveColor = 0x0000FF;
constexpr TColor kMarkColor = 0xFF0000;
const TDoubleRect kBox{0, 0, 40, 30};
constexpr TDoublePoint kOrigin{20, 15};

TGraphScale Scale(bool ticks, bool labels, double unit = 5.0, double labelStep = 1.0, bool piUnits = false)
{
    return {unit, kMarkColor, ticks, labels, piUnits, labelStep};
}

class DrawEngineFunctionGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        Bind(1.0);
    }

    void Bind(double zoom, double offsetX = 0.0, double offsetY = 0.0)
    {
        FEngine.SetConverters(test::ScaledConverters(zoom, offsetX, offsetY));
    }

    void Draw(const QString& formula, const TGraphScale& scale, const TDoubleRect& box = kBox,
              TDoublePoint origin = kOrigin)
    {
        FRecorder.Clear();
        FEngine.DrawFunctionGraph(box, origin, formula, {kCurveColor, 1, TPenStyle::psSolid}, scale);
    }

    // The lines drawn in the colour, as (start, end) pairs.
    std::vector<std::pair<QPoint, QPoint>> LinesIn(TColor color) const
    {
        std::vector<std::pair<QPoint, QPoint>> lines;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == Kind::LineTo && call.State.Pen.Color == color)
                lines.emplace_back(call.Points.front(), call.Points.back());
        return lines;
    }

    std::vector<QPoint> CurvePoints() const
    {
        std::vector<QPoint> points;
        for (const auto& line : LinesIn(kCurveColor))
            points.push_back(line.second);
        return points;
    }

    std::vector<const TCanvasCall*> Texts() const
    {
        std::vector<const TCanvasCall*> texts;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == Kind::TextOut)
                texts.push_back(&call);
        return texts;
    }

    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

// Rows of the ticks across the y axis and columns of the ticks across the x axis, in drawing
// order: up from the origin, down, right, left (the origin's tick once per run).
struct TickRow {
    double Zoom;
    std::vector<int> Rows;
    std::vector<int> Columns;
};

class FunctionGraphTicks : public DrawEngineFunctionGraphTest, public ::testing::WithParamInterface<TickRow> {};

TEST_P(FunctionGraphTicks, StandEveryRoundedUnitFromTheOrigin)
{
    const TickRow& row = GetParam();
    Bind(row.Zoom);
    Draw(QStringLiteral("0"), Scale(true, false));
    const int ox = RoundHalfEven(kOrigin.X * row.Zoom);
    const int oy = RoundHalfEven(kOrigin.Y * row.Zoom);
    std::vector<int> rows;
    std::vector<int> columns;
    for (const auto& [from, to] : LinesIn(kMarkColor)) {
        if (from.y() == to.y()) {
            EXPECT_EQ(from.x(), ox - 2);
            EXPECT_EQ(to.x(), ox + 2);
            rows.push_back(from.y());
        } else {
            EXPECT_EQ(from.x(), to.x());
            EXPECT_EQ(from.y(), oy - 2);
            EXPECT_EQ(to.y(), oy + 2);
            columns.push_back(from.x());
        }
    }
    EXPECT_EQ(rows, row.Rows) << "zoom " << row.Zoom;
    EXPECT_EQ(columns, row.Columns) << "zoom " << row.Zoom;
}

INSTANTIATE_TEST_SUITE_P(Zooms, FunctionGraphTicks,
                         ::testing::Values(
                             // A unit of 5 px: the origin at (20, 15), the box from (0, 0) to (40, 30).
                             TickRow{1.0, {15, 10, 5, 0, 15, 20, 25, 30}, {20, 25, 30, 35, 40, 20, 15, 10, 5, 0}},
                             TickRow{2.0, {30, 20, 10, 0, 30, 40, 50, 60}, {40, 50, 60, 70, 80, 40, 30, 20, 10, 0}},
                             // 2.5 px rounds to 2 and the origin's 7.5 to 8 (halves to even), so the runs reach 16.
                             TickRow{
                                 0.5, {8, 6, 4, 2, 0, 8, 10, 12, 14, 16}, {10, 12, 14, 16, 18, 20, 10, 8, 6, 4, 2, 0}},
                             TickRow{0.3, {4, 2, 0, 4, 6, 8}, {6, 8, 10, 12, 6, 4, 2, 0}},
                             // Half a pixel per unit rounds to 0: no ticks at all instead of a division by zero.
                             TickRow{0.1, {}, {}}, TickRow{0.02, {}, {}}));

TEST_F(DrawEngineFunctionGraphTest, LabelsStandEveryLabelStepUnitsRightOfAndUnderTheAxes)
{
    Draw(QStringLiteral("0"), Scale(false, true, 5.0, 2.0));
    EXPECT_TRUE(LinesIn(kMarkColor).empty());
    const std::vector<const TCanvasCall*> texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    // Up and down the y axis at 10 px: the label 4 px right of the axis, half the 4 px font
    // height above the tick's row.
    EXPECT_EQ(texts[0]->Text, QStringLiteral("2"));
    EXPECT_EQ(texts[0]->Points.front(), QPoint(24, 3));
    EXPECT_EQ(texts[1]->Text, QStringLiteral("-2"));
    EXPECT_EQ(texts[1]->Points.front(), QPoint(24, 23));
    // Right and left along the x axis, centred under the tick at 2 px below the axis.
    const QStringList xTexts = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("-2"), QStringLiteral("-4")};
    const int xColumns[] = {30, 40, 10, 0};
    for (int i = 0; i < 4; ++i) {
        const TCanvasCall& call = *texts[static_cast<std::size_t>(i) + 2];
        EXPECT_EQ(call.Text, xTexts[i]);
        const int width = TFontMetrics::TextExtent(call.State.Font, call.Text).width();
        EXPECT_EQ(call.Points.front(), QPoint(xColumns[i] - width / 2, 17)) << i;
    }
    const TFont& font = texts[0]->State.Font;
    EXPECT_EQ(font.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(font.Height, 4);
    EXPECT_EQ(font.Charset, 161);
    EXPECT_EQ(font.Color, kMarkColor);
}

TEST_F(DrawEngineFunctionGraphTest, ALabelStepBelowOneLabelsEveryUnit)
{
    Draw(QStringLiteral("0"), Scale(false, true, 5.0, 0.0), {0, 0, 10, 30}, {0, 15});
    QStringList texts;
    for (const TCanvasCall* call : Texts())
        texts << call->Text;
    EXPECT_EQ(texts, QStringList({"1", "2", "3", "-1", "-2", "-3", "1", "2"}));
}

TEST_F(DrawEngineFunctionGraphTest, PiUnitsTickEveryHalfPiAndLabelWholePis)
{
    Bind(2.0); // unit 10 px: half pi is 15.7, rounded 16 px
    Draw(QStringLiteral("0"), Scale(true, true, 5.0, 1.0, true), {0, 0, 100, 30}, {20, 15});
    std::vector<int> columns;
    for (const auto& [from, to] : LinesIn(kMarkColor))
        if (from.x() == to.x())
            columns.push_back(from.x());
    EXPECT_EQ(columns, std::vector<int>({40, 56, 72, 88, 104, 120, 136, 152, 168, 184, 200, 40, 24, 8}));
    QStringList xLabels;
    for (const TCanvasCall* call : Texts())
        if (call->Points.front().y() == 32)
            xLabels << call->Text;
    EXPECT_EQ(xLabels, QStringList({"1π", "2π", "3π", "4π", "5π", "-1π"}));
}

TEST_F(DrawEngineFunctionGraphTest, TheCurveTakesOneValuePerPixelColumn)
{
    Draw(QStringLiteral("X"), Scale(false, false));
    // The first column is x = -20 px = -4 units: y = -4 units = -20 px below the origin's row 15.
    ASSERT_FALSE(FRecorder.Calls().empty());
    EXPECT_EQ(FRecorder.Calls().front().Kind, Kind::SelectClipRegion);
    const TCanvasCall& move = FRecorder.Calls()[1];
    EXPECT_EQ(move.Kind, Kind::MoveTo);
    EXPECT_EQ(move.Points.front(), QPoint(0, 35));
    std::vector<QPoint> expected;
    for (int k = 0; k <= 40; ++k)
        expected.emplace_back(k, 35 - k);
    EXPECT_EQ(CurvePoints(), expected);
    EXPECT_EQ(FRecorder.Calls()[1].State.Pen.Color, kCurveColor);
}

TEST_F(DrawEngineFunctionGraphTest, AColumnThatCannotBeComputedKeepsThePreviousValue)
{
    // 1/X at the origin's column divides by zero: the curve stays at the previous row instead
    // of leaping to an infinite one.
    Draw(QStringLiteral("1/X"), Scale(false, false));
    const std::vector<QPoint> points = CurvePoints();
    ASSERT_EQ(points.size(), 41u);
    EXPECT_EQ(points[19], QPoint(19, 40)); // x = -1 px = -0.2: y = -5 units, 25 px below
    EXPECT_EQ(points[20], QPoint(20, 40));
    EXPECT_EQ(points[21], QPoint(21, -10));

    // Before any value could be computed the curve runs along the x axis.
    Draw(QStringLiteral("SQRT(X)"), Scale(false, false));
    EXPECT_EQ(CurvePoints().front(), QPoint(0, 15));
    EXPECT_EQ(CurvePoints()[19], QPoint(19, 15));
    EXPECT_EQ(CurvePoints()[25], QPoint(25, 10)); // x = 1 unit: y = 1 unit
}

TEST_F(DrawEngineFunctionGraphTest, AFormulaThatDoesNotCompileDrawsTheMarksButNoCurve)
{
    for (const char* formula : {"Sin(x) + 1", "(X", "FOO(X)"}) {
        EXPECT_NO_THROW(Draw(QString::fromUtf8(formula), Scale(true, false))) << formula;
        EXPECT_TRUE(LinesIn(kCurveColor).empty()) << formula;
        EXPECT_EQ(LinesIn(kMarkColor).size(), 18u) << formula;
    }
}

TEST_F(DrawEngineFunctionGraphTest, ABoxOfZeroWidthOrAUnitNotAboveZeroDrawsNothing)
{
    Draw(QStringLiteral("X"), Scale(true, true), {10, 0, 10, 30});
    EXPECT_TRUE(FRecorder.Calls().empty());
    for (double unit : {0.0, -5.0}) {
        Draw(QStringLiteral("X"), Scale(true, true, unit));
        EXPECT_TRUE(LinesIn(kCurveColor).empty());
        EXPECT_TRUE(LinesIn(kMarkColor).empty());
        EXPECT_TRUE(Texts().empty());
    }
}

TEST_F(DrawEngineFunctionGraphTest, TheCallersClipAndFontAreGivenBack)
{
    const TRegion callerClip = TRegion::Rectangle({5, 5, 100, 100});
    TFont callerFont;
    callerFont.Name = QStringLiteral("Courier New");
    FCanvas.SelectClipRegion(callerClip);
    FCanvas.SetFont(callerFont);
    Draw(QStringLiteral("X"), Scale(true, true));
    // Clipped to the box within the caller's clip while drawing.
    const TCanvasCall& clip = FRecorder.Calls().front();
    ASSERT_EQ(clip.Kind, Kind::SelectClipRegion);
    EXPECT_EQ(clip.Region.Bounds(), (TRect{5, 5, 40, 30}));
    EXPECT_EQ(FCanvas.ClipRegion(), callerClip);
    EXPECT_EQ(FCanvas.Font(), callerFont);
}

TEST_F(DrawEngineFunctionGraphTest, FarOriginsAndHugeBoxesCostOnlyTheVisiblePart)
{
    // An origin a kilometre away: the runs would start far outside the box; none of it shows.
    Draw(QStringLiteral("SIN(X)"), Scale(true, true, 1.0), kBox, {1e6, 1e6});
    EXPECT_TRUE(LinesIn(kMarkColor).empty());
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(CurvePoints().size(), 41u);

    // A box of a thousand kilometres at a fine unit: only columns and marks near the visible
    // limit are computed.
    Draw(QStringLiteral("SIN(X)"), Scale(true, false, 1.0), {-1e9, -1e9, 1e9, 1e9}, {0, 0});
    EXPECT_LE(CurvePoints().size(), 2u * TRegion::kRegionLimit + 3);
    EXPECT_LE(LinesIn(kMarkColor).size(), 8u * TRegion::kRegionLimit + 100);
    for (const QPoint& point : CurvePoints())
        EXPECT_LE(std::abs(point.x()), TRegion::kRegionLimit + 1);
}

TEST(FunctionGraphImage, TheCurveAndTheTicksChangeTheirPixelsInsideTheBoxOnly)
{
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        TLMDrawEngine engine;
        engine.SetCanvas(&paint.Canvas);
        engine.SetConverters(test::ScaledConverters(1.0, 5.0, 5.0));
        // The box from (5, 5) to (45, 35) px, the origin at (25, 20), a unit of 5 px: y = 2 is
        // the row 10, ticks every 5 px.
        engine.DrawFunctionGraph(kBox, kOrigin, QStringLiteral("2"), {kCurveColor, 1, TPenStyle::psSolid},
                                 Scale(true, false));
    }
    const QRgb curve = qRgb(255, 0, 0);
    const QRgb mark = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(5, 10), curve);
    EXPECT_EQ(image.pixel(30, 10), curve);
    EXPECT_EQ(image.pixel(44, 10), curve);
    EXPECT_EQ(image.pixel(30, 11), white);
    EXPECT_EQ(image.pixel(45, 10), white); // right of the box
    EXPECT_EQ(image.pixel(30, 18), mark);  // a tick across the x axis
    EXPECT_EQ(image.pixel(30, 21), mark);
    EXPECT_EQ(image.pixel(23, 15), mark);  // a tick across the y axis
    EXPECT_EQ(image.pixel(25, 5), mark);   // the tick on the box's top edge
    EXPECT_EQ(image.pixel(25, 36), white); // the tick below the box is clipped
    EXPECT_EQ(image.pixel(27, 18), white);
}

} // namespace
} // namespace kredix
