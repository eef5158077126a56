// Mapping between surface pixels and millimetres, and the painting of page, grid, guides,
// guide traces and the guide preview line.

#include "document/TLMDrawBox.h"

#include "platform/canvas/TImageCanvas.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kredix {

namespace {

constexpr TColor kTraceColor = 0x00FFFF;

double TraceAngle(TGuideTraces trace)
{
    switch (trace) {
    case TGuideTraces::gtThirty: return std::numbers::pi / 6;
    case TGuideTraces::gtFortyFive: return std::numbers::pi / 4;
    case TGuideTraces::gtSixty: return std::numbers::pi / 3;
    default: return 0;
    }
}

} // namespace

// X = (x - L) / Z from the left edge, (L + Wp - x) / Z from the right; Y likewise from the
// top or the bottom edge. No rounding.
void TLMDrawBox::ScreenToWorld(double& x, double& y) const
{
    const double z = ZoomFactor();
    x = HorizontalZero() == THorzZero::vzLeft ? (x - FPageLeft) / z : (FPageLeft + FPageWidthPx - x) / z;
    y = VerticalZero() == TVertZero::vzTop ? (y - FPageTop) / z : (FPageTop + FPageHeightPx - y) / z;
}

// Z * X and Z * Y are rounded first, then measured from the origin corner: whole pixels.
void TLMDrawBox::WorldToScreen(double& x, double& y) const
{
    const double z = ZoomFactor();
    const int dx = RoundHalfEven(z * x);
    const int dy = RoundHalfEven(z * y);
    x = HorizontalZero() == THorzZero::vzLeft ? FPageLeft + static_cast<double>(dx)
                                              : FPageLeft + FPageWidthPx - static_cast<double>(dx);
    y = VerticalZero() == TVertZero::vzTop ? FPageTop + static_cast<double>(dy)
                                           : FPageTop + FPageHeightPx - static_cast<double>(dy);
}

void TLMDrawBox::PixelsToMM(double& v) const
{
    v /= ZoomFactor();
}

void TLMDrawBox::MMToPixels(double& v) const
{
    v = RoundHalfEven(ZoomFactor() * v);
}

void TLMDrawBox::PaintSurface()
{
    PaintPage();
    ShowSurface();
}

void TLMDrawBox::PaintPage()
{
    FTraceX = FTraceY = kTraceNone;
    FDragGuideX = FDragGuideY = kTraceNone;
    if (FHorzBarVisible)
        FPageLeft = kPageMargin - FHorzScrollBar->Position();
    if (FVertBarVisible)
        FPageTop = kPageMargin - FVertScrollBar->Position();
    const int originX = FPageLeft + (HorizontalZero() == THorzZero::vzRight ? FPageWidthPx : 0);
    const int originY = FPageTop + (VerticalZero() == TVertZero::vzBottom ? FPageHeightPx : 0);
    SetRulerZero(FSurface->mapToGlobal(QPoint(originX, originY)));
    FSurfaceBitmap = QImage(FSurface->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    FSurfaceBitmap.fill(ToQColor(FBackGround));
    {
        TImageCanvas paint(FSurfaceBitmap);
        DrawPageGridGuides(paint.Canvas);
    }
}

void TLMDrawBox::ShowSurface()
{
    FScreenImage = FSurfaceBitmap;
    FSurface->update();
}

void TLMDrawBox::DrawPageGridGuides(TCanvas& canvas) const
{
    const int l = FPageLeft;
    const int t = FPageTop;
    const int r = l + FPageWidthPx;
    const int b = t + FPageHeightPx;
    const TColor line = FBackGround == clBlack ? clWhite : clBlack;
    canvas.SetBrush({FPageColor, TBrushStyle::bsSolid});
    canvas.SetPen({line, 1, TPenStyle::psSolid, TPenMode::pmCopy});
    canvas.Rectangle(l, t, r, b);
    const int shadowStart = RoundHalfEven(2 * ZoomFactor());
    canvas.SetPen({line, 2, TPenStyle::psSolid, TPenMode::pmCopy});
    canvas.MoveTo(r + 1, t + shadowStart);
    canvas.LineTo(r + 1, b);
    canvas.MoveTo(l + shadowStart, b + 1);
    canvas.LineTo(r, b + 1);
    if (FGrids)
        DrawGrid(canvas);
    if (FGuidesVisible)
        DrawGuides(canvas);
}

// Pixel of a grid line at mm on the x axis (horizontal) or y axis, by the mapping's rule.
int TLMDrawBox::GridPixel(double mm, bool horizontal) const
{
    const int d = RoundHalfEven(ZoomFactor() * mm);
    if (horizontal)
        return HorizontalZero() == THorzZero::vzLeft ? FPageLeft + d : FPageLeft + FPageWidthPx - d;
    return VerticalZero() == TVertZero::vzTop ? FPageTop + d : FPageTop + FPageHeightPx - d;
}

// Grid lines inside the page, counted from the origin corner. Only the lines that can fall
// on the surface are visited, and none when they would be closer than kMinGridSpacingPx.
void TLMDrawBox::DrawGrid(TCanvas& canvas) const
{
    const double stepPx = ZoomFactor() * FGridStep;
    if (!(stepPx >= kMinGridSpacingPx))
        return;
    canvas.SetPen({FGridColor, 1, TPenStyle::psSolid, TPenMode::pmCopy});
    auto visible = [&](bool horizontal, long long count, long long& first, long long& last) {
        const int extent = horizontal ? FSurface->width() : FSurface->height();
        const bool fromStart = horizontal ? HorizontalZero() == THorzZero::vzLeft : VerticalZero() == TVertZero::vzTop;
        const int start = horizontal ? FPageLeft : FPageTop;
        const int end = start + (horizontal ? FPageWidthPx : FPageHeightPx);
        const double lo = fromStart ? -start : end - extent; // offsets from the origin in pixels
        const double hi = fromStart ? extent - start : end;
        first = std::max<long long>(1, static_cast<long long>(std::max(0.0, std::floor(lo / stepPx))));
        last = std::min<long long>(count, static_cast<long long>(std::max(0.0, std::ceil(hi / stepPx) + 1)));
    };
    long long first = 0;
    long long last = 0;
    visible(true, GridCount(FWorkWidth, FGridStep), first, last);
    for (long long i = first; i <= last; ++i) {
        const int x = GridPixel(i * FGridStep, true);
        canvas.MoveTo(x, FPageTop + 1);
        canvas.LineTo(x, FPageTop + FPageHeightPx - 1);
    }
    visible(false, GridCount(FWorkHeight, FGridStep), first, last);
    for (long long j = first; j <= last; ++j) {
        const int y = GridPixel(j * FGridStep, false);
        canvas.MoveTo(FPageLeft + 1, y);
        canvas.LineTo(FPageLeft + FPageWidthPx - 1, y);
    }
}

void TLMDrawBox::DrawGuides(TCanvas& canvas) const
{
    canvas.SetPen({FGuideColor ^ FBackGround, 1, TPenStyle::psSolid, TPenMode::pmXor});
    const int w = FSurface->width();
    const int h = FSurface->height();
    for (const TGuideLine& guide : FGuides) {
        double x = guide.Position;
        double y = guide.Position;
        WorldToScreen(x, y);
        if (guide.Kind == kGuideHorizontal) {
            canvas.MoveTo(0, ClampToInt(y));
            canvas.LineTo(w, ClampToInt(y));
        } else {
            canvas.MoveTo(ClampToInt(x), 0);
            canvas.LineTo(ClampToInt(x), h);
        }
    }
}

long long TLMDrawBox::GridCount(double work, double step)
{
    if (!(step > 0) || !(work > 0) || !std::isfinite(work / step))
        return 0;
    const double ratio = std::min(work / step, 1e15);
    auto n = static_cast<long long>(ratio);
    if (n * step == work)
        --n;
    return std::max<long long>(0, n);
}

void TLMDrawBox::DrawTraceShape(TCanvas& canvas, int x, int y) const
{
    const int w = FSurface->width();
    const int h = FSurface->height();
    if (FGuideTrace == TGuideTraces::gtNone)
        return;
    if (FGuideTrace == TGuideTraces::gtNinty) {
        canvas.MoveTo(0, y);
        canvas.LineTo(w, y);
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, h);
        return;
    }
    const double slope = std::tan(TraceAngle(FGuideTrace));
    const int left = RoundHalfEven(slope * x);
    const int right = RoundHalfEven(slope * (w - x));
    canvas.MoveTo(0, y - left);
    canvas.LineTo(w, y + right);
    canvas.MoveTo(0, y + left);
    canvas.LineTo(w, y - right);
}

void TLMDrawBox::DrawGuideTrace(int x, int y)
{
    if (!FScreenImage.isNull()) {
        TImageCanvas paint(FScreenImage);
        paint.Canvas.SetPen({kTraceColor, 1, TPenStyle::psDot, TPenMode::pmXor});
        paint.Canvas.SetBrush({clWhite, TBrushStyle::bsClear});
        if (FTraceX != kTraceNone)
            DrawTraceShape(paint.Canvas, FTraceX, FTraceY);
        if (x != kTraceNone)
            DrawTraceShape(paint.Canvas, x, y);
    }
    FTraceX = x;
    FTraceY = y;
    FSurface->update();
}

// The XOR preview of a guide being dragged from a ruler: the previous line is drawn again
// (erasing it), then, unless erase is set, the new one at pos.
void TLMDrawBox::MoveDragGuide(QObject* source, QPoint pos, bool erase)
{
    const bool fromTop = source == HorzRuler();
    int& memory = fromTop ? FDragGuideY : FDragGuideX;
    if (!FScreenImage.isNull()) {
        TImageCanvas paint(FScreenImage);
        paint.Canvas.SetPen({FBackGround ^ FGuideColor, 1, TPenStyle::psSolid, TPenMode::pmXor});
        auto line = [&](int at) {
            if (fromTop) {
                paint.Canvas.MoveTo(0, at);
                paint.Canvas.LineTo(FScreenImage.width(), at);
            } else {
                paint.Canvas.MoveTo(at, 0);
                paint.Canvas.LineTo(at, FScreenImage.height());
            }
        };
        if (memory != kTraceNone)
            line(memory);
        if (!erase)
            line(fromTop ? pos.y() : pos.x());
    }
    memory = erase ? kTraceNone : (fromTop ? pos.y() : pos.x());
    FSurface->update();
}

} // namespace kredix
