// TLMDrawEngine: lines with arrowheads. An arrowhead is an isosceles triangle with its tip on the
// line's end: kArrowLength along the line and 2 * kArrowHalfWidth across, filled in the line's
// colour (solid) or drawn as two strokes meeting at the tip (light).

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/Geometry.h"

namespace kredix {

namespace {

// Which ends of a line get an arrowhead, and of which kind.
struct TLineEnds {
    bool Left = false;
    bool Right = false;
    bool Filled = false;
};

TLineEnds LineEndsOf(TRowStyle rowStyle)
{
    switch (rowStyle) {
    case TRowStyle::rsRightSolid: return {false, true, true};
    case TRowStyle::rsLeftSolid: return {true, false, true};
    case TRowStyle::rsBothSolid: return {true, true, true};
    case TRowStyle::rsRightLight: return {false, true, false};
    case TRowStyle::rsLeftLight: return {true, false, false};
    case TRowStyle::rsBothLight: return {true, true, false};
    case TRowStyle::rsNone: break;
    }
    return {};
}

} // namespace

void TLMDrawEngine::DrawLineEnds(TColor color, int width, double x1, double y1, double x2, double y2, int penStyleIndex,
                                 TRowStyle rowStyle)
{
    if (!HasConverters())
        return;
    SetPen(color, width, TPenStyle::psSolid);
    SetBrush(color, TBrushStyle::bsSolid);
    DrawArrowHeads(rowStyle, x1, y1, x2, y2);
    ClearBrush();
    FCanvas->SetPenStyle(PenStyleOf(penStyleIndex));
    WorldMoveTo(x1, y1);
    WorldLineTo(x2, y2);
}

void TLMDrawEngine::DrawPixelLineEnds(TColor color, int width, double x1, double y1, double x2, double y2,
                                      int penStyleIndex, TRowStyle rowStyle)
{
    const QPoint a = RoundXY(x1, y1);
    const QPoint b = RoundXY(x2, y2);
    DrawPixelLineEndsInt(a.x(), a.y(), b.x(), b.y(), color, width, penStyleIndex, rowStyle);
}

void TLMDrawEngine::DrawPixelLineEndsInt(int x1, int y1, int x2, int y2, TColor color, int width, int penStyleIndex,
                                         TRowStyle rowStyle)
{
    if (!HasConverters())
        return;
    FCanvas->SetPenColor(color);
    FCanvas->SetPenWidth(width);
    SetBrush(color, TBrushStyle::bsSolid);
    DrawPixelArrowHeads(rowStyle, x1, y1, x2, y2);
    ClearBrush();
    FCanvas->SetPenStyle(PenStyleOf(penStyleIndex));
    FCanvas->MoveTo(x1, y1);
    FCanvas->LineTo(x2, y2);
}

void TLMDrawEngine::DrawArrowHeads(TRowStyle rowStyle, double x1, double y1, double x2, double y2)
{
    const TLineEnds ends = LineEndsOf(rowStyle);
    if (ends.Left)
        DrawArrowHead(ends.Filled, x2, y2, x1, y1);
    if (ends.Right)
        DrawArrowHead(ends.Filled, x1, y1, x2, y2);
}

void TLMDrawEngine::DrawPixelArrowHeads(TRowStyle rowStyle, int x1, int y1, int x2, int y2)
{
    const TLineEnds ends = LineEndsOf(rowStyle);
    if (!ends.Left && !ends.Right)
        return;
    const int halfWidth = RoundHalfEven(LengthToPixels(kArrowHalfWidth));
    const int length = RoundHalfEven(LengthToPixels(kArrowLength));
    if (ends.Left)
        DrawPixelArrowHead(x2, y2, x1, y1, halfWidth, length, ends.Filled);
    if (ends.Right)
        DrawPixelArrowHead(x1, y1, x2, y2, halfWidth, length, ends.Filled);
}

// Corners B - h*n and B + h*n around the base centre B = T - l*u, with u the unit direction
// towards the tip T and n = (-u.y, u.x); on the axes u is exact, so the corners are too.
void TLMDrawEngine::DrawArrowHead(bool filled, double x1, double y1, double x2, double y2)
{
    if (!HasConverters() || (x1 == x2 && y1 == y2))
        return;
    const double length = PointDistance({x1, y1}, {x2, y2});
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    const double bx = x2 - kArrowLength * ux;
    const double by = y2 - kArrowLength * uy;
    const double nx = -uy * kArrowHalfWidth;
    const double ny = ux * kArrowHalfWidth;
    const std::array<QPoint, 3> pixels = {ToPixel(bx - nx, by - ny), ToPixel(x2, y2), ToPixel(bx + nx, by + ny)};
    DrawArrowPoints(filled, pixels);
}

// The template pointing along +X is turned about the tip by the direction rounded to a tenth of
// a degree; each corner keeps its distance from the tip and is rounded to whole pixels.
void TLMDrawEngine::DrawPixelArrowHead(int x1, int y1, int x2, int y2, int halfWidth, int length, bool filled)
{
    if (x1 == x2 && y1 == y2)
        return;
    const QPoint tip(x2, y2);
    const double direction = AngleOfIntPoints(QPoint(x1, y1), tip);
    const int tenths = RoundHalfEven(direction / kPi * 1800.0);
    const std::array<QPoint, 3> pixels = {
        RotateIntPoint(-tenths, tip, QPoint(x2 - length, y2 - halfWidth)),
        tip,
        RotateIntPoint(-tenths, tip, QPoint(x2 - length, y2 + halfWidth)),
    };
    DrawArrowPoints(filled, pixels);
}

void TLMDrawEngine::DrawArrowPoints(bool filled, std::span<const QPoint> points)
{
    if (filled)
        FCanvas->Polygon(points);
    else
        FCanvas->Polyline(points);
}

} // namespace kredix
