// TFigure: bounds, hit tests and the transforms, by shape kind.

#include "model/figures/TFigure.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TMoveGroup.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

constexpr int kBoxCorners = 4;

void WidenBox(TDoublePoint p, double& maxX, double& maxY, double& minX, double& minY)
{
    maxX = std::max(maxX, p.X);
    maxY = std::max(maxY, p.Y);
    minX = std::min(minX, p.X);
    minY = std::min(minY, p.Y);
}

} // namespace

TLMDrawEngine* TFigure::DrawingEngine() const
{
    return FDrawing ? FDrawing->GetEngine() : nullptr;
}

TDoublePoint TFigure::ToDevice(TDoublePoint point) const
{
    if (const TLMDrawEngine* engine = DrawingEngine())
        engine->WorldToScreen(point.X, point.Y);
    return point;
}

// --- Bounds --------------------------------------------------------------------------------------

void TFigure::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    switch (GetShapeKind()) {
    case TShapeKind::skTwoPoint: {
        const TDoublePoint p1 = GetPoint(1);
        const TDoublePoint p2 = GetPoint(2);
        maxX = std::max(p1.X, p2.X);
        maxY = std::max(p1.Y, p2.Y);
        minX = std::min(p1.X, p2.X);
        minY = std::min(p1.Y, p2.Y);
        break;
    }
    case TShapeKind::skBox: {
        const TDoublePoint p1 = GetPoint(1);
        maxX = minX = p1.X;
        maxY = minY = p1.Y;
        for (int i = 2; i <= kBoxCorners; ++i)
            WidenBox(GetPoint(i), maxX, maxY, minX, minY);
        break;
    }
    case TShapeKind::skCircle: {
        // A radius made negative by a mirrored scale still gives an ordered box.
        const TDoublePoint c = GetPoint(1);
        const double r = std::abs(FRadius);
        maxX = c.X + r;
        maxY = c.Y + r;
        minX = c.X - r;
        minY = c.Y - r;
        break;
    }
    default: break;
    }
}

void TFigure::GetRegionBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    const TLMDrawEngine* engine = DrawingEngine();
    if (!engine || !FRegion.IsReal() || FRegion.IsEmpty())
        return;
    const TRect box = FRegion.Bounds();
    double x1 = box.Left;
    double y1 = box.Top;
    double x2 = box.Right;
    double y2 = box.Bottom;
    if (!engine->ScreenToWorld(x1, y1) || !engine->ScreenToWorld(x2, y2))
        return;
    maxX = std::max(x1, x2);
    maxY = std::max(y1, y2);
    minX = std::min(x1, x2);
    minY = std::min(y1, y2);
}

TDoubleRect TFigure::GetBoundsRect() const
{
    double maxX = 0.0;
    double maxY = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    GetBounds(maxX, maxY, minX, minY);
    return DoubleRect(minX, minY, maxX, maxY);
}

bool TFigure::IsInRect(const TDoubleRect& rect) const
{
    const TDoubleRect box = GetBoundsRect();
    return box.Left >= std::min(rect.Left, rect.Right) && box.Right <= std::max(rect.Left, rect.Right)
           && box.Top >= std::min(rect.Top, rect.Bottom) && box.Bottom <= std::max(rect.Top, rect.Bottom);
}

// --- Hit tests -----------------------------------------------------------------------------------

bool TFigure::HitTest(double x, double y) const
{
    switch (GetShapeKind()) {
    case TShapeKind::skTwoPoint:
        return PointNearSegment(ToDevice(GetPoint(1)), ToDevice(GetPoint(2)), ToDevice({x, y}), FPenWidth);
    case TShapeKind::skBox: return HitTestBox(x, y);
    case TShapeKind::skCircle: return HitTestCircle(x, y);
    default: return false;
    }
}

// Near a side in device pixels, or inside the region of a filled box.
bool TFigure::HitTestBox(double x, double y) const
{
    const TDoublePoint q = ToDevice({x, y});
    TDoublePoint corners[kBoxCorners];
    for (int i = 0; i < kBoxCorners; ++i)
        corners[i] = ToDevice(GetPoint(i + 1));
    for (int i = 0; i < kBoxCorners; ++i)
        if (PointNearSegment(corners[i], corners[(i + 1) % kBoxCorners], q, FPenWidth))
            return true;
    return FBrushStyle != TBrushStyle::bsClear && PtInRegion(x, y);
}

// Near the line, or inside the region of a filled circle.
bool TFigure::HitTestCircle(double x, double y) const
{
    if (FRadius == 0.0)
        return false;
    if (HitTestCircleLine({x, y}))
        return true;
    return FBrushStyle != TBrushStyle::bsClear && PtInRegion(x, y);
}

// The band alone grows with the radius, so on a large circle it would cover letters well inside
// the outline.
bool TFigure::HitTestCircleLine(TDoublePoint p) const
{
    return CircleOutlineHit(p, GetPoint(1), FRadius) && NearCircleLine(p);
}

bool TFigure::NearCircleLine(TDoublePoint p) const
{
    const TDoublePoint c = GetPoint(1);
    const double distance = std::hypot(p.X - c.X, p.Y - c.Y);
    const TDoublePoint nearest =
        distance == 0.0 ? TDoublePoint{c.X + FRadius, c.Y}
                        : TDoublePoint{c.X + (p.X - c.X) * FRadius / distance, c.Y + (p.Y - c.Y) * FRadius / distance};
    return NearLineAt(nearest, p);
}

bool TFigure::NearLineAt(TDoublePoint onLine, TDoublePoint p) const
{
    const TDoublePoint device = ToDevice(onLine);
    return PointNearSegment(device, device, ToDevice(p), FPenWidth);
}

bool TFigure::PtInRegion(double x, double y) const
{
    if (!FDrawing)
        return false;
    const TDoublePoint device = ToDevice({x, y});
    return FRegion.Contains(RoundHalfEven(device.X), RoundHalfEven(device.Y));
}

// --- Transforms ----------------------------------------------------------------------------------

void TFigure::Move(double dx, double dy)
{
    for (TDoublePoint& p : FBasePoints)
        p = OffsetPoint(p, dx, dy);
    for (TDoublePoint& p : FPoints)
        p = OffsetPoint(p, dx, dy);
    FRotationCentre = OffsetPoint(FRotationCentre, dx, dy);
    FreeRegion();
    for (const TFigureRef& entry : LinesToDrag()) {
        TFigure* line = entry.Get();
        if (line && !TMoveGroup::Contains(*line))
            line->FollowFigure(*this, dx, dy);
    }
}

// Each bound line once, however many of its ends are bound here: its FollowFigure moves all of
// them.
std::vector<TFigureRef> TFigure::LinesToDrag() const
{
    std::vector<TFigureRef> lines;
    lines.reserve(FBoundLines.size());
    for (const TFigureRef& entry : FBoundLines)
        if (std::find(lines.begin(), lines.end(), entry) == lines.end())
            lines.push_back(entry);
    return lines;
}

void TFigure::Rotate(TDoublePoint centre, double angle)
{
    if (FChanged || !(centre == FRotationCentre)) {
        FAngle = 0.0;
        FBasePoints = FPoints;
        FRotationCentre = centre;
    }
    FAngle += angle;
    for (std::size_t i = 0; i < FPoints.size(); ++i)
        FPoints[i] = RotatePoint(centre, GetBasePoint(static_cast<int>(i) + 1), FAngle);
    FreeRegion();
}

void TFigure::Mirror(TDoublePoint a, TDoublePoint b)
{
    for (TDoublePoint& p : FPoints)
        p = MirrorPoint(p, a, b);
    for (TDoublePoint& p : FBasePoints)
        p = MirrorPoint(p, a, b);
    FreeRegion();
}

void TFigure::Scale(TDoublePoint centre, double sx, double sy)
{
    for (TDoublePoint& p : FPoints)
        p = ScalePoint(centre, p, sx, sy);
    for (TDoublePoint& p : FBasePoints)
        p = ScalePoint(centre, p, sx, sy);
    FRadius *= sx;
    FreeRegion();
}

void TFigure::ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero)
{
    if (!FDrawing)
        return;
    const bool flipY = verticalZero != FVerticalZero;
    const bool flipX = horizontalZero != FHorizontalZero;
    if (!flipX && !flipY)
        return;
    const double width = FDrawing->GetWorkWidth();
    const double height = FDrawing->GetWorkHeight();
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        TDoublePoint& p = FPoints[i];
        if (flipY)
            p.Y = height - p.Y;
        if (flipX)
            p.X = width - p.X;
        SetBasePoint(static_cast<int>(i) + 1, p);
    }
}

} // namespace kredix
