#include "document/RulerTicks.h"

#include "platform/system/TRounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kredix {

namespace {

constexpr double kInch = 25.4;

constexpr std::array<TTickMode, kTickModeCount> kMetricModes = {{
    {0.1, 10, 100, true, 1, "mm"},
    {0.5, 2, 20, false, 1, "cm"},
    {1.0, 5, 10, false, 1, "cm"},
    {5.0, 2, 20, true, 1, "cm"},
    {10.0, 10, 100, true, 10, "cm"},
    {100.0, 1, 10, true, 10, "cm"},
}};

constexpr std::array<TTickMode, kTickModeCount> kInchModes = {{
    {kInch / 128, 8, 128, true, 1, "inch/16"},
    {kInch / 32, 2, 32, false, 1, "inch"},
    {kInch / 16, 8, 16, false, 1, "inch"},
    {kInch / 2, 2, 20, true, 1, "inch"},
    {kInch, 10, 100, true, 10, "inch"},
    {kInch * 10, 1, 10, true, 10, "inch"},
}};

constexpr double kChooseAbovePx = 12.0;

TFont RulerFont()
{
    TFont font;
    font.Name = QStringLiteral("DejaVu Sans");
    font.Height = -9; // 7 points at 96 pixels per inch
    return font;
}

// Tick indexes i (from 1) whose offset i * step from the zero lies in [lo, hi] pixels,
// limited to 1..last. Empty (first > last) when none does.
struct TIndexRange {
    long long First;
    long long Last;
};

TIndexRange VisibleTicks(double step, double lo, double hi, long long last)
{
    const double first = std::max(1.0, std::floor(lo / step) - 1);
    const double upto = std::min(static_cast<double>(last), std::ceil(hi / step) + 1);
    if (!(first <= upto))
        return {1, 0};
    return {static_cast<long long>(first), static_cast<long long>(upto)};
}

void DrawNumber(TCanvas& canvas, int x, int y, long long number)
{
    canvas.TextOut(x, y, QString::number(number));
}

} // namespace

const TTickMode& TickMode(int mode, TRulerSystem system)
{
    const auto& table = system == TRulerSystem::rsWhitworth ? kInchModes : kMetricModes;
    return table[mode >= 0 && mode < kTickModeCount ? mode : 0];
}

double TickStepPx(int mode, TRulerSystem system, double z)
{
    return TickMode(mode, system).StepMM * z;
}

int ChooseTickMode(double z, TRulerSystem system)
{
    for (int mode = 0; mode < kTickModeCount; ++mode)
        if (TickStepPx(mode, system, z) > kChooseAbovePx)
            return mode;
    return 0;
}

int TickLength(const TTickMode& mode, long long i)
{
    if (i % mode.MajorEvery == 0)
        return kMajorTickLength;
    if (i % mode.MediumEvery == 0)
        return kMediumTickLength;
    return kMinorTickLength;
}

long long TickNumber(const TTickMode& mode, long long i)
{
    const int every = mode.NumberMedium ? mode.MediumEvery : mode.MajorEvery;
    if (i % every != 0)
        return 0;
    return i / every * mode.Multiplier;
}

void PaintTopRuler(TCanvas& canvas, QSize size, int x0, double z, int mode, TRulerSystem system)
{
    const TTickMode& tick = TickMode(mode, system);
    const int h = size.height();
    canvas.SetFont(RulerFont());
    canvas.TextOut(10, 2, QString::fromLatin1(tick.Caption));
    const double step = TickStepPx(mode, system, z);
    if (!(step >= kMinTickStepPx))
        return;
    canvas.MoveTo(x0, h);
    canvas.LineTo(x0, h - kMajorTickLength);
    canvas.TextOut(x0 + 2, h - kMajorTickLength, QStringLiteral("0"));
    auto drawTick = [&](long long i, int x) {
        if (x <= kRulerCorner)
            return;
        const int length = TickLength(tick, i);
        canvas.MoveTo(x, h);
        canvas.LineTo(x, h - length);
        if (const long long number = TickNumber(tick, i))
            DrawNumber(canvas, x + 2, h - length, number);
    };
    const long long rightCount = RoundHalfEven((size.width() - x0) / step);
    if (rightCount >= 0) {
        const TIndexRange r = VisibleTicks(step, kRulerCorner - x0, size.width() - x0, rightCount + 1);
        for (long long i = r.First; i <= r.Last; ++i)
            drawTick(i, RoundHalfEven(x0 + i * step));
    }
    if (x0 > kRulerCorner) {
        const long long leftCount = RoundHalfEven(x0 / step);
        const TIndexRange r = VisibleTicks(step, x0 - size.width(), x0 - kRulerCorner, leftCount + 1);
        for (long long i = r.First; i <= r.Last; ++i)
            drawTick(i, RoundHalfEven(x0 - i * step));
    }
}

void PaintLeftRuler(TCanvas& canvas, QSize size, int y0, double z, int mode, TRulerSystem system)
{
    const TTickMode& tick = TickMode(mode, system);
    const int w = size.width();
    const double step = TickStepPx(mode, system, z);
    if (!(step >= kMinTickStepPx))
        return;
    canvas.SetFont(RulerFont());
    canvas.MoveTo(w, y0);
    canvas.LineTo(w - kMajorTickLength, y0);
    canvas.TextOut(w - kMajorTickLength, y0 + 2, QStringLiteral("0"));
    auto drawTick = [&](long long i, int y) {
        const int length = TickLength(tick, i);
        canvas.MoveTo(w, y);
        canvas.LineTo(w - length, y);
        if (const long long number = TickNumber(tick, i))
            DrawNumber(canvas, w - length, y + 2, number);
    };
    const long long upCount = RoundHalfEven(y0 / step);
    if (upCount >= 0) {
        const TIndexRange r = VisibleTicks(step, y0 - size.height(), y0, upCount + 1);
        for (long long i = r.First; i <= r.Last; ++i)
            drawTick(i, RoundHalfEven(y0 - i * step));
    }
    if (y0 < size.height()) {
        const long long downCount = RoundHalfEven((size.height() - y0) / step);
        const TIndexRange r = VisibleTicks(step, -y0, size.height() - y0, downCount + 1);
        for (long long i = r.First; i <= r.Last; ++i)
            drawTick(i, RoundHalfEven(y0 + i * step));
    }
}

} // namespace kredix
