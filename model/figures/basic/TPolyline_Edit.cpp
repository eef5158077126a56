// TPolyline: editing. Handles of vertices, Bezier control points and arc centres, their drags,
// the context menu, inserting and deleting vertices and the arc-radius prompt.

#include "model/figures/basic/TPolyline.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/FigureTexts.h"
#include "model/figures/basic/TClcPnt.h"
#include "model/figures/basic/TLine.h"
#include "model/geometry/Geometry.h"
#include "model/services/InputQuery.h"
#include "platform/system/TRounding.h"

namespace kredix {

namespace {

// Context-menu items, by their offset from MenuBase.
enum TPolylineMenu : int {
    pmAllToCurves = 0,
    pmAllToLines = 1,
    pmOpen = 2,
    pmClose = 3,
    pmControlLine = 4,
    pmSymmetric = 5,
    pmAsymmetric = 6,
    pmAddPoint = 7,
    pmSegment = 8,
    pmLine = 9,
    pmCurve = 10,
    pmArc = 11,
    pmInvertArc = 12,
    pmRadius = 13,
    pmDeletePoint = 14,
    pmPattern = 15,
    pmNoPattern = 16,
    pmFirstPattern = 17,
};

// Control-point handle index: ten times the vertex, plus 1 for its incoming and 2 for its
// outgoing control point.
constexpr int kControlIndexFactor = 10;
constexpr int kIncoming = 1;
constexpr int kOutgoing = 2;

} // namespace

// --- Control points ------------------------------------------------------------------------------

void TPolyline::SetSymmetric(int v)
{
    TPlSegment* segment = MutableSegment(v);
    if (!segment)
        return;
    segment->Symmetric = 1;
    TDoublePoint in;
    TDoublePoint out;
    GetControlPoints(v, in, out);
    SetControlPoints(v, RotatePoint(GetPoint(v), out, kPi), out);
}

void TPolyline::SetAsymmetric(int v)
{
    if (TPlSegment* segment = MutableSegment(v))
        segment->Symmetric = 0;
}

void TPolyline::InvertArc(int v)
{
    if (TPlSegment* segment = MutableSegment(v))
        segment->Inverted = segment->Inverted ? 0 : 1;
}

void TPolyline::GetControlPoints(int v, TDoublePoint& in, TDoublePoint& out) const
{
    const TPlSegment* previous = PeekSegment(PreviousVertex(v));
    const TPlSegment* segment = PeekSegment(v);
    in = previous ? previous->Ctrl2 : TDoublePoint{};
    out = segment ? segment->Ctrl1 : TDoublePoint{};
}

void TPolyline::SetControlPoints(int v, TDoublePoint in, TDoublePoint out)
{
    if (TPlSegment* previous = MutableSegment(PreviousVertex(v)))
        previous->Ctrl2 = in;
    if (TPlSegment* segment = MutableSegment(v))
        segment->Ctrl1 = out;
}

void TPolyline::MoveVertexControls(int v, double dx, double dy)
{
    if (FSegments.empty())
        return; // plain straight segments have no controls to follow
    const int previous = PreviousVertex(v);
    if (TPlSegment* segment = MutableSegment(previous)) {
        if (segment->Kind == TPlSegment::kBezier)
            segment->Ctrl2 = OffsetPoint(segment->Ctrl2, dx, dy);
        else if (segment->Kind == TPlSegment::kArc)
            SetSegmentKind(previous, TPlSegment::kArc);
    }
    if (TPlSegment* segment = MutableSegment(v)) {
        if (segment->Kind == TPlSegment::kBezier)
            segment->Ctrl1 = OffsetPoint(segment->Ctrl1, dx, dy);
        else if (segment->Kind == TPlSegment::kArc)
            SetSegmentKind(v, TPlSegment::kArc);
    }
}

// --- Inserting and deleting vertices ---------------------------------------------------------------

void TPolyline::InsertPoint()
{
    EnsureSegments();
    const int n = GetPointCount();
    const int v = GetCurrentIndex();
    if (v < 1 || v > n || (v == n && !FClosed) || Segment(v) == nullptr)
        return;
    const int w = NextVertex(v);
    TDoublePointArr points = GetPoints();
    TDoublePointArr basePoints = points;
    for (std::size_t i = 0; i < basePoints.size(); ++i)
        basePoints[i] = GetBasePoint(static_cast<int>(i) + 1);
    const auto at = static_cast<std::ptrdiff_t>(v);
    points.insert(points.begin() + at, MidPoint(GetPoint(v), GetPoint(w)));
    basePoints.insert(basePoints.begin() + at, MidPoint(GetBasePoint(v), GetBasePoint(w)));
    ReplacePoints(std::move(points), std::move(basePoints));
    const std::uint8_t kind = Segment(v)->Kind;
    FSegments.insert(FSegments.begin() + at, TPlSegment(n + 1, {}, {}, TPlSegment::kLine));
    SetSegmentKind(v + 1, kind);
    SetCurrentIndex(v == 1 ? 2 : v);
    SetChanged(true);
}

void TPolyline::DeletePoint(int v)
{
    const int n = GetPointCount();
    if (n <= 2 || v < 1 || v > n)
        return;
    EnsureSegments();
    TDoublePointArr points = GetPoints();
    TDoublePointArr basePoints = points;
    for (std::size_t i = 0; i < basePoints.size(); ++i)
        basePoints[i] = GetBasePoint(static_cast<int>(i) + 1);
    const auto at = static_cast<std::ptrdiff_t>(v - 1);
    points.erase(points.begin() + at);
    basePoints.erase(basePoints.begin() + at);
    ReplacePoints(std::move(points), std::move(basePoints));
    if (at < static_cast<std::ptrdiff_t>(FSegments.size()))
        FSegments.erase(FSegments.begin() + at);
    const int previous = v - 1 >= 1 ? v - 1 : GetPointCount();
    if (GetSegmentKind(previous) == TPlSegment::kArc)
        SetSegmentKind(previous, TPlSegment::kArc);
    if (GetCurrentIndex() > GetPointCount())
        SetCurrentIndex(GetPointCount());
    SetChanged(true);
}

// --- Arc radius ------------------------------------------------------------------------------------

void TPolyline::PromptArcRadius(int v)
{
    TPlSegment* segment = MutableSegment(v);
    if (!segment || segment->Kind != TPlSegment::kArc)
        return;
    const TDoublePoint start = GetPoint(v);
    const TDoublePoint end = GetPoint(NextVertex(v));
    double radius = PointDistance(start, end) / 2.0;
    if (!InputQueryFloat(texts::ArcRadiusCaption, texts::ArcRadiusPrompt, radius))
        return;
    const TDoublePoint centre = segment->Ctrl1;
    TClcPntData data{start.X, start.Y, end.X, end.Y, centre.X, centre.Y, radius};
    TClcPnt calculator;
    calculator.SetData(data);
    calculator.Calculate(data);
    // The candidate on the side of the present centre keeps the arc bulging the way it did.
    const TDoublePoint first{data.Centre1X, data.Centre1Y};
    const TDoublePoint second{data.Centre2X, data.Centre2Y};
    segment->Ctrl1 = PointDistance(first, centre) < PointDistance(second, centre) ? first : second;
    FreeRegion();
    SetChanged(true);
}

// --- Handles -----------------------------------------------------------------------------------------

void TPolyline::CreateHandles()
{
    const int n = GetPointCount();
    for (int i = 1; i <= n; ++i) {
        const TPlSegment* segment = PeekSegment(i);
        if (segment && segment->Kind == TPlSegment::kBezier && (i < n || FClosed)) {
            AddHandle(THandleKind::hkControlPoint, THandleShape::hsSquare, kControlColor, kHandleSize, segment->Ctrl1.X,
                      segment->Ctrl1.Y, kControlIndexFactor * i + kOutgoing);
            AddHandle(THandleKind::hkControlPoint, THandleShape::hsSquare, kControlColor, kHandleSize, segment->Ctrl2.X,
                      segment->Ctrl2.Y, kControlIndexFactor * NextVertex(i) + kIncoming);
        } else if (segment && segment->Kind == TPlSegment::kArc) {
            AddHandle(THandleKind::hkArcCentre, THandleShape::hsSquare, kArcCentreColor, kHandleSize, segment->Ctrl1.X,
                      segment->Ctrl1.Y, i);
        }
        AddHandle(THandleKind::hkVertex, THandleShape::hsCircle, kEditHandleColor, kHandleSize, GetPoint(i).X,
                  GetPoint(i).Y, i);
    }
}

void TPolyline::DrawHandles(TLMDrawEngine& engine, bool grayed)
{
    if (GetRotationMode()) {
        TFigure::DrawHandles(engine, grayed);
        return;
    }
    const TColor lineColor = grayed ? kGrayedColor : clRed;
    const TStroke stroke = GetStroke();
    const auto line = [&](double x, double y, TDoublePoint to) {
        engine.DrawLineEnds({x, y}, to, TStroke{lineColor, 1, stroke.Style, TRowStyle::rsNone, nullptr});
    };
    for (const TModPointRef& ref : GetHandles()) {
        TModPoint* handle = ref.Get();
        if (!handle)
            continue;
        const TColor color = grayed ? kGrayedColor : handle->Color;
        if (handle->Kind == THandleKind::hkVertex) {
            const TColor vertexColor = handle->Index == GetCurrentIndex() ? clRed : color;
            engine.DrawHandleShape(handle->Shape, vertexColor, handle->X, handle->Y, handle->Size);
        } else if (handle->Kind == THandleKind::hkControlPoint
                   && handle->Index / kControlIndexFactor == GetCurrentIndex()) {
            engine.DrawHandleShape(handle->Shape, color, handle->X, handle->Y, handle->Size);
            line(handle->X, handle->Y, GetPoint(GetCurrentIndex()));
        } else if (handle->Kind == THandleKind::hkArcCentre) {
            engine.DrawHandleShape(handle->Shape, color, handle->X, handle->Y, handle->Size);
            line(handle->X, handle->Y, GetPoint(handle->Index));
            line(handle->X, handle->Y, GetPoint(NextVertex(handle->Index)));
        }
        double x = handle->X;
        double y = handle->Y;
        engine.WorldToScreen(x, y);
        handle->DeviceX = RoundHalfEven(x);
        handle->DeviceY = RoundHalfEven(y);
    }
}

// --- Handle drags ------------------------------------------------------------------------------------

void TPolyline::DragControlPoint(int index, double x, double y)
{
    const int v = index / kControlIndexFactor;
    const int side = index % kControlIndexFactor;
    if (v < 1 || v > GetPointCount() || (side != kIncoming && side != kOutgoing))
        return;
    const TDoublePoint vertex = GetPoint(v);
    TDoublePoint in;
    TDoublePoint out;
    GetControlPoints(v, in, out);
    TDoublePoint& dragged = side == kIncoming ? in : out;
    TDoublePoint& opposite = side == kIncoming ? out : in;
    const std::uint8_t oppositeKind = side == kIncoming ? GetSegmentKind(v) : GetSegmentKind(PreviousVertex(v));
    const double before = AngleBetween(vertex, dragged);
    dragged = {x, y};
    if (IsSymmetric(v) && oppositeKind == TPlSegment::kBezier)
        opposite = RotatePoint(vertex, opposite, AngleBetween(vertex, dragged) - before);
    SetControlPoints(v, in, out);
}

void TPolyline::DragArcCentre(int v, double x, double y)
{
    TPlSegment* segment = MutableSegment(v);
    if (!segment)
        return;
    const TDoublePoint start = GetPoint(v);
    const TDoublePoint end = GetPoint(NextVertex(v));
    const TDoublePoint mid = MidPoint(start, end);
    if (!(mid == segment->Ctrl1))
        SnapToLineAxis(mid, segment->Ctrl1, x, y);
    else
        SnapToBisectorAxis(start, end, x, y);
    segment->Ctrl1 = {x, y};
}

void TPolyline::ApplyHandleDrag(const TModPoint& handle, double x, double y)
{
    switch (handle.Kind) {
    case THandleKind::hkVertex: {
        if (handle.Index < 1 || handle.Index > GetPointCount())
            return;
        const TDoublePoint old = GetPoint(handle.Index);
        SetPoint(handle.Index, {x, y});
        MoveVertexControls(handle.Index, x - old.X, y - old.Y);
        break;
    }
    case THandleKind::hkControlPoint: DragControlPoint(handle.Index, x, y); break;
    case THandleKind::hkArcCentre: DragArcCentre(handle.Index, x, y); break;
    default: break;
    }
}

bool TPolyline::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    auto* polyline = dynamic_cast<TPolyline*>(&ghost);
    if (!polyline)
        return false;
    polyline->FShowDragControls = true;
    polyline->ApplyHandleDrag(handle, x, y);
    return false;
}

void TPolyline::DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure&, double x, double y, TShiftState shift)
{
    FShowDragControls = false;
    ApplyHandleDrag(handle, x, y);
    const bool endVertex = handle.Index == 1 || handle.Index == GetPointCount();
    if (drawing && handle.Kind == THandleKind::hkVertex && endVertex && IsBindingShift(shift))
        drawing->BoundLinePoint(*this, handle.Index, {x, y});
    FreeRegion();
    SetChanged(true);
}

// --- Context menu ----------------------------------------------------------------------------------

void TPolyline::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    const int base = nextTag;
    SetMenuBase(base);
    const int v = GetCurrentIndex();
    const std::uint8_t kind = GetSegmentKind(v);
    menu.Add(texts::PolyAllToCurves, base + pmAllToCurves);
    menu.Add(texts::PolyAllToLines, base + pmAllToLines);
    if (FClosed)
        menu.Add(texts::PolyOpen, base + pmOpen);
    else
        menu.Add(texts::PolyClose, base + pmClose);
    TMenuItem& control = menu.Add(texts::PolyControlLine, base + pmControlLine);
    control.Add(texts::PolySymmetric, base + pmSymmetric, IsSymmetric(v));
    control.Add(texts::PolyAsymmetric, base + pmAsymmetric, !IsSymmetric(v));
    menu.Add(texts::PolyAddPoint, base + pmAddPoint);
    TMenuItem& segment = menu.Add(texts::PolySegment, base + pmSegment);
    segment.Add(texts::PolySegmentLine, base + pmLine, kind == TPlSegment::kLine);
    segment.Add(texts::PolySegmentCurve, base + pmCurve, kind == TPlSegment::kBezier);
    segment.Add(texts::PolySegmentArc, base + pmArc, kind == TPlSegment::kArc);
    if (kind == TPlSegment::kArc) {
        segment.Add(texts::MenuSeparator, 0);
        segment.Add(texts::PolyInvertArc, base + pmInvertArc);
        segment.Add(texts::PolyRadius, base + pmRadius);
    }
    menu.Add(texts::PolyDeletePoint, base + pmDeletePoint);
    TMenuItem& patterns = menu.Add(texts::PolyPattern, base + pmPattern);
    patterns.Add(texts::PolyNoPattern, base + pmNoPattern, FPattern == nullptr);
    const TFigureHost* drawing = GetDrawing();
    const int count = drawing ? drawing->GetPatternCount() : 0;
    for (int i = 0; i < count; ++i) {
        const TPattern* pattern = drawing->GetPattern(i);
        const QString name = pattern ? pattern->GetName() : QString();
        patterns.Add(name, base + pmFirstPattern + i, FPattern && FPattern->GetName() == name);
    }
    nextTag = base + kMenuItems + count;
}

void TPolyline::PopupCommand(int tag)
{
    const int item = tag - GetMenuBase();
    const int v = GetCurrentIndex();
    switch (item) {
    case pmAllToCurves: AllToCurves(); break;
    case pmAllToLines: AllToLines(); break;
    case pmOpen: SetClosed(false); break;
    case pmClose: SetClosed(true); break;
    case pmSymmetric: SetSymmetric(v); break;
    case pmAsymmetric: SetAsymmetric(v); break;
    case pmAddPoint: InsertPoint(); break;
    case pmLine: SetSegmentKind(v, TPlSegment::kLine); break;
    case pmCurve: SetSegmentKind(v, TPlSegment::kBezier); break;
    case pmArc: SetSegmentKind(v, TPlSegment::kArc); break;
    case pmInvertArc: InvertArc(v); break;
    case pmRadius: PromptArcRadius(v); break;
    case pmDeletePoint: DeletePoint(v); break;
    case pmNoPattern: SetPattern(nullptr); break;
    default:
        if (item >= pmFirstPattern && GetDrawing())
            if (const TPattern* pattern = GetDrawing()->GetPattern(item - pmFirstPattern))
                SetPattern(pattern);
        break;
    }
    FreeRegion();
}

} // namespace kredix
