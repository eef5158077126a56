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

void TLMDrawEngine::DrawLineEnds(TDoublePoint p1, TDoublePoint p2, const TStroke& stroke)
{
    if (!HasConverters())
        return;
    SetPen(stroke.Color, stroke.Width, TPenStyle::psSolid);
    SetBrush(stroke.Color, TBrushStyle::bsSolid);
    DrawArrowHeads(stroke.Ends, p1.X, p1.Y, p2.X, p2.Y);
    ClearBrush();
    FCanvas->SetPenStyle(stroke.Style);
    WorldMoveTo(p1.X, p1.Y);
    WorldLineTo(p2.X, p2.Y);
}

void TLMDrawEngine::DrawPixelLineEnds(TDoublePoint p1, TDoublePoint p2, const TStroke& stroke)
{
    DrawPixelLineEndsInt(BoundedPixel(p1.X, p1.Y), BoundedPixel(p2.X, p2.Y), stroke);
}

void TLMDrawEngine::DrawPixelLineEndsInt(QPoint p1, QPoint p2, const TStroke& stroke)
{
    if (!HasConverters())
        return;
    FCanvas->SetPenColor(stroke.Color);
    FCanvas->SetPenWidth(stroke.Width);
    SetBrush(stroke.Color, TBrushStyle::bsSolid);
    DrawPixelArrowHeads(stroke.Ends, p1.x(), p1.y(), p2.x(), p2.y());
    ClearBrush();
    FCanvas->SetPenStyle(stroke.Style);
    FCanvas->MoveTo(p1.x(), p1.y());
    FCanvas->LineTo(p2.x(), p2.y());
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
