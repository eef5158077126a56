// TLMDrawEngine: the curve of a formula with its tick marks and labels.

#include "model/engine/TLMDrawEngine.h"

#include "model/formula/TParser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace kredix {

namespace {

constexpr double kLabelHeight = 4.0; // millimetres
constexpr int kGreekCharset = 161;
constexpr int kTickHalfLength = 2;
constexpr int kLabelOffset = 4; // pixels right of the y axis
// Nothing is drawn beyond the clip region's limit; curve rows are held a little further out, so
// a steep piece of the curve keeps its direction inside the box.
constexpr int kVisibleLimit = TRegion::kRegionLimit;
constexpr int kRowLimit = 4 * TRegion::kRegionLimit;
constexpr std::int64_t kNoStep = std::numeric_limits<std::int64_t>::max();

// The graph in pixels: the box with X1 <= X2 and Y1 <= Y2, the origin and one unit.
struct TGraphPixels {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double OX = 0, OY = 0;
    double U = 0;
    // The box rounded and held within the visible limit.
    std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

std::int64_t Visible(double pixel)
{
    return std::clamp<std::int64_t>(RoundHalfEven(pixel), -kVisibleLimit, kVisibleLimit);
}

int Pixel(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A step in whole pixels, or kNoStep when it is not shown or rounds below one pixel.
std::int64_t StepOf(bool shown, double pixels)
{
    const int step = RoundHalfEven(pixels);
    return shown && step >= 1 ? step : kNoStep;
}

// The row of the value y: Round(OY - Round(y * U)).
int CurveRow(const TGraphPixels& g, double y)
{
    return std::clamp(RoundHalfEven(g.OY - RoundHalfEven(y * g.U)), -kRowLimit, kRowLimit);
}

// One pixel column per step from the box's left edge; the abscissa of column k is
// (Round(X1 - OX) + k) / U. Columns beyond the visible limit are not computed.
void DrawCurve(TCanvas& canvas, TParser& parser, const TGraphPixels& g)
{
    const double first = std::nearbyint(g.X1 - g.OX);
    const double count = std::nearbyint(g.X2 - g.OX) - first;
    const double from = std::max(0.0, std::ceil(-kVisibleLimit - 1 - g.X1));
    const double to = std::min(count, std::floor(kVisibleLimit + 1 - g.X1));
    if (!(from <= to))
        return;
    double y = 0.0;
    const auto row = [&](double k) {
        parser.X = (first + k) / g.U;
        parser.Evaluate(y);
        return CurveRow(g, y);
    };
    canvas.MoveTo(RoundHalfEven(g.X1 + from), row(from));
    const auto columns = static_cast<std::int64_t>(to - from);
    for (std::int64_t i = 0; i <= columns; ++i) {
        const double k = from + static_cast<double>(i);
        canvas.LineTo(RoundHalfEven(g.X1 + k), row(k));
    }
}

// One run of marks away from the origin: the positions P = 0 .. limit where the tick step or
// the label step divides P, in order, taken only within low .. high (the part that can show).
template <class TTick, class TLabel>
void MarkRun(std::int64_t limit, std::int64_t low, std::int64_t high, std::int64_t tickStep, std::int64_t labelStep,
             TTick tick, TLabel label)
{
    low = std::max<std::int64_t>(low, 0);
    high = std::min(high, limit);
    if (low > high)
        return;
    const auto firstMultiple = [low](std::int64_t step) {
        return step == kNoStep ? kNoStep : (low + step - 1) / step * step;
    };
    std::int64_t nextTick = firstMultiple(tickStep);
    std::int64_t nextLabel = firstMultiple(labelStep);
    for (;;) {
        const std::int64_t p = std::min(nextTick, nextLabel);
        if (p > high)
            return;
        if (p == nextTick) {
            tick(p);
            nextTick = tickStep == kNoStep || p > kNoStep - tickStep ? kNoStep : p + tickStep;
        }
        if (p == nextLabel) {
            label(p);
            nextLabel = labelStep == kNoStep || p > kNoStep - labelStep ? kNoStep : p + labelStep;
        }
    }
}

// Ticks and labels along both axes through the origin.
class TGraphMarks {
public:
    TGraphMarks(TCanvas& canvas, const TGraphPixels& g, const TGraphScale& scale, double fontHeight)
        : FCanvas(canvas)
        , FG(g)
        , FOX(RoundHalfEven(g.OX))
        , FOY(RoundHalfEven(g.OY))
        , FHalfHeight(ClampToInt(std::trunc(fontHeight / 2)))
        , FMargin(kLabelOffset + 16 * (static_cast<std::int64_t>(std::min(fontHeight, 4096.0)) + 1))
        , FPiUnits(scale.PiUnits)
    {
        const double labelStep = scale.LabelStep < 1.0 ? 1.0 : scale.LabelStep;
        const double u = g.U;
        FUnit = StepOf(true, u);
        FYTick = StepOf(scale.ShowTicks, u);
        FYLabel = FUnit == kNoStep ? kNoStep : StepOf(scale.ShowLabels, u * labelStep);
        const double s = scale.PiUnits ? RoundHalfEven(u * std::numbers::pi / 2) : u;
        const double xLabelStep = scale.PiUnits ? 2 * labelStep : labelStep;
        FXDivisor = StepOf(true, scale.PiUnits ? s * 2 : s);
        FXTick = StepOf(scale.ShowTicks, s);
        FXLabel = FXDivisor == kNoStep ? kNoStep : StepOf(scale.ShowLabels, s * xLabelStep);
    }

    // The runs along an axis that lies too far from the box for any of its marks to show are
    // left out.
    void Draw()
    {
        if (FOX >= FG.Left - FMargin && FOX <= FG.Right + FMargin)
            DrawYRuns();
        if (FOY >= FG.Top - FMargin && FOY <= FG.Bottom + FMargin)
            DrawXRuns();
    }

private:
    void DrawYRuns()
    {
        MarkRun(
            RoundHalfEven(FG.OY - FG.Y1), FOY - FG.Bottom - FMargin, FOY - FG.Top + FMargin, FYTick, FYLabel,
            [this](std::int64_t p) { YTick(FOY - p); }, [this](std::int64_t p) { YLabel(FOY - p, p); });
        MarkRun(
            RoundHalfEven(FG.Y2 - FG.OY), FG.Top - FMargin - FOY, FG.Bottom + FMargin - FOY, FYTick, FYLabel,
            [this](std::int64_t p) { YTick(FOY + p); }, [this](std::int64_t p) { YLabel(FOY + p, -p); });
    }

    void DrawXRuns()
    {
        MarkRun(
            RoundHalfEven(FG.X2 - FG.OX), FG.Left - FMargin - FOX, FG.Right + FMargin - FOX, FXTick, FXLabel,
            [this](std::int64_t p) { XTick(FOX + p); }, [this](std::int64_t p) { XLabel(FOX + p, p); });
        MarkRun(
            RoundHalfEven(FG.OX - FG.X1), FOX - FG.Right - FMargin, FOX - FG.Left + FMargin, FXTick, FXLabel,
            [this](std::int64_t p) { XTick(FOX - p); }, [this](std::int64_t p) { XLabel(FOX - p, -p); });
    }

    void YTick(std::int64_t y)
    {
        FCanvas.MoveTo(Pixel(FOX - kTickHalfLength), Pixel(y));
        FCanvas.LineTo(Pixel(FOX + kTickHalfLength), Pixel(y));
    }
    void XTick(std::int64_t x)
    {
        FCanvas.MoveTo(Pixel(x), Pixel(FOY - kTickHalfLength));
        FCanvas.LineTo(Pixel(x), Pixel(FOY + kTickHalfLength));
    }
    // Label of the position at y, whose signed distance from the origin is p pixels.
    void YLabel(std::int64_t y, std::int64_t p)
    {
        if (p != 0)
            FCanvas.TextOut(Pixel(FOX + kLabelOffset), Pixel(y - FHalfHeight), QString::number(p / FUnit));
    }
    void XLabel(std::int64_t x, std::int64_t p)
    {
        if (p == 0)
            return;
        const QString text =
            FPiUnits ? QString::number(p / FXDivisor) + QChar(u'\u03C0') : QString::number(p / FXDivisor);
        const int width = FCanvas.TextWidth(text);
        FCanvas.TextOut(Pixel(x - width / 2), Pixel(FOY + kTickHalfLength), text);
    }

    TCanvas& FCanvas;
    const TGraphPixels& FG;
    std::int64_t FOX;
    std::int64_t FOY;
    std::int64_t FHalfHeight;
    // How far beyond the box a mark may stand and still show part of its label.
    std::int64_t FMargin;
    bool FPiUnits;
    std::int64_t FUnit = kNoStep;
    std::int64_t FYTick = kNoStep;
    std::int64_t FYLabel = kNoStep;
    std::int64_t FXDivisor = kNoStep;
    std::int64_t FXTick = kNoStep;
    std::int64_t FXLabel = kNoStep;
};

} // namespace

void TLMDrawEngine::DrawFunctionGraph(const TDoubleRect& box, TDoublePoint origin, const QString& expression,
                                      const TStroke& curve, const TGraphScale& scale)
{
    if (!HasConverters())
        return;
    SetPen(curve);
    TGraphPixels g{box.Left, box.Top, box.Right, box.Bottom, origin.X, origin.Y, scale.Unit};
    FConverters.WorldToScreen(g.X1, g.Y1);
    FConverters.WorldToScreen(g.X2, g.Y2);
    FConverters.WorldToScreen(g.OX, g.OY);
    FConverters.MMToPixels(g.U);
    if (g.X1 > g.X2)
        std::swap(g.X1, g.X2);
    if (g.Y1 > g.Y2)
        std::swap(g.Y1, g.Y2);
    if (g.X2 - g.X1 == 0 || !std::isfinite(g.X2 - g.X1) || !std::isfinite(g.Y2 - g.Y1))
        return;
    g.Left = Visible(g.X1);
    g.Top = Visible(g.Y1);
    g.Right = Visible(g.X2);
    g.Bottom = Visible(g.Y2);

    // A formula that does not compile draws no curve; the graph's marks still show.
    TParser parser;
    bool compiled = false;
    try {
        parser.SetExpression(expression);
        compiled = true;
    } catch (const EMathParserError&) {
    }

    const TRegion callerClip = FCanvas->ClipRegion();
    const TRegion frame =
        TRegion::Rectangle({RoundHalfEven(g.X1), RoundHalfEven(g.Y1), RoundHalfEven(g.X2), RoundHalfEven(g.Y2)});
    FCanvas->SelectClipRegion(callerClip.IsReal() ? frame.Combined(callerClip, TCombineMode::cmAnd) : frame);

    if (compiled && g.U > 0 && std::isfinite(g.U) && std::isfinite(g.OX) && std::isfinite(g.OY))
        DrawCurve(*FCanvas, parser, g);

    FCanvas->SetPenColor(scale.MarkColor);
    const TFont callerFont = FCanvas->Font();
    double fontHeight = kLabelHeight;
    FConverters.MMToPixels(fontHeight);
    if (scale.ShowLabels) {
        TFont labels;
        labels.Name = QStringLiteral("Tahoma");
        labels.Height = std::max(1, RoundHalfEven(fontHeight));
        labels.Charset = kGreekCharset;
        labels.Color = scale.MarkColor;
        FCanvas->SetFont(labels);
    }
    if ((scale.ShowTicks || scale.ShowLabels) && std::isfinite(g.OX) && std::isfinite(g.OY))
        TGraphMarks(*FCanvas, g, scale, fontHeight).Draw();
    FCanvas->SetFont(callerFont);
    FCanvas->SelectClipRegion(callerClip);
}

} // namespace kredix
