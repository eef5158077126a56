// TPolyline: segments, path, drawing, hit test, bounds, transforms, creation and the record.

#include "model/figures/basic/TPolyline.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/ArcBezier.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "model/patterns/TVector.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <algorithm>

namespace kredix {

namespace {

class TPolylineClass : public TFigureClassOf<TPolyline> {
public:
    TPolylineClass() : TFigureClassOf(QStringLiteral("TPolyline")) {}
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        return TPolyline::Create(nullptr, nullptr, 0, {{x, y}, {x, y}}, GhostPen(),
                                 TFigureBrush{TBrushStyle::bsSolid, 0}, TRowStyle::rsNone, false);
    }
    // The rubber-band vertex and the vertex of the ending click are dropped; fewer than two
    // vertices left make no polyline.
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const TDoublePointArr points = temp.GetFirstPoints(temp.GetPointCount() - 2);
        if (points.size() < 2)
            return nullptr;
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        return TPolyline::Create(layer, drawing, 1, points, DefaultPen(defaults), DefaultBrush(defaults),
                                 defaults.RowStyle, defaults.PLineClosed);
    }
};

} // namespace

const TFigureClass& TPolyline::Class()
{
    static const TPolylineClass descriptor;
    return descriptor;
}

TPolyline::~TPolyline()
{
    ClearBindings();
}

std::unique_ptr<TPolyline> TPolyline::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real,
                                             const TDoublePointArr& points, const TFigurePen& pen,
                                             const TFigureBrush& brush, std::optional<TRowStyle> rowStyle, bool closed)
{
    auto polyline = Make<TPolyline>(layer, real, drawing);
    polyline->ReplacePoints(points, points);
    SetPen(*polyline, pen);
    SetBrush(*polyline, brush);
    polyline->SetRowStyle(rowStyle);
    polyline->FClosed = closed;
    return polyline;
}

void TPolyline::Initialize()
{
    SetPointCount(0);
    SetCurrentIndex(1);
    FShowDragControls = false;
    FSegments.clear();
    FPattern.reset();
}

void TPolyline::ResetClassProperties()
{
    Initialize();
    SetRowStyle(std::nullopt);
    SetBrushStyle(std::nullopt);
    SetBrushColor(-1);
    FClosed = false;
}

// A polyline with records keeps one per point; one without stays so.
void TPolyline::PointAdded()
{
    if (!FSegments.empty())
        FSegments.emplace_back(static_cast<int>(FSegments.size()) + 1, TDoublePoint{}, TDoublePoint{},
                               TPlSegment::kLine);
}

void TPolyline::SetPattern(const TPattern* pattern)
{
    FPattern = pattern ? pattern->Clone() : nullptr;
}

// --- Segments ----------------------------------------------------------------------------------------

void TPolyline::EnsureSegments() const
{
    if (!FSegments.empty())
        return;
    const std::size_t count = Points().size();
    FSegments.reserve(count);
    for (std::size_t i = 1; i <= count; ++i)
        FSegments.emplace_back(static_cast<int>(i), TDoublePoint{}, TDoublePoint{}, TPlSegment::kLine);
}

const std::vector<TPlSegment>& TPolyline::GetSegments() const
{
    EnsureSegments();
    return FSegments;
}

const TPlSegment* TPolyline::PeekSegment(int v) const
{
    if (v < 1 || static_cast<std::size_t>(v) > FSegments.size())
        return nullptr;
    return &FSegments[static_cast<std::size_t>(v) - 1];
}

const TPlSegment* TPolyline::Segment(int v) const
{
    EnsureSegments();
    return PeekSegment(v);
}

TPlSegment* TPolyline::MutableSegment(int v)
{
    EnsureSegments();
    return const_cast<TPlSegment*>(PeekSegment(v));
}

std::uint8_t TPolyline::GetSegmentKind(int v) const
{
    const TPlSegment* segment = PeekSegment(v);
    return segment ? segment->Kind : TPlSegment::kLine;
}

// A plain segment is symmetric.
bool TPolyline::IsSymmetric(int v) const
{
    if (FSegments.empty())
        return v >= 1 && static_cast<std::size_t>(v) <= Points().size();
    const TPlSegment* segment = PeekSegment(v);
    return segment && segment->Symmetric == 1;
}

int TPolyline::NextVertex(int v) const
{
    return v >= GetPointCount() ? 1 : v + 1;
}

int TPolyline::PreviousVertex(int v) const
{
    return v <= 1 ? GetPointCount() : v - 1;
}

int TPolyline::PathSegmentCount() const
{
    return FClosed ? GetPointCount() : GetPointCount() - 1;
}

void TPolyline::SetSegmentKind(int v, std::uint8_t kind)
{
    if (kind == TPlSegment::kLine && FSegments.empty())
        return; // already straight
    TPlSegment* segment = MutableSegment(v);
    if (!segment)
        return;
    segment->Kind = kind;
    const int w = NextVertex(v);
    const TDoublePoint pv = GetPoint(v);
    const TDoublePoint pw = GetPoint(w);
    if (kind == TPlSegment::kBezier) {
        TDoublePoint unused;
        const TPlSegment* previous = Segment(PreviousVertex(v));
        if (previous && previous->Kind == TPlSegment::kBezier)
            segment->Ctrl1 = RotatePoint(pv, previous->Ctrl2, kPi);
        else
            VertexControlPoints(GetPoint(PreviousVertex(v)), pv, pw, unused, segment->Ctrl1, false);
        const TPlSegment* next = Segment(w);
        if (next && next->Kind == TPlSegment::kBezier)
            segment->Ctrl2 = RotatePoint(pw, next->Ctrl1, kPi);
        else
            VertexControlPoints(pv, pw, GetPoint(NextVertex(w)), segment->Ctrl2, unused, false);
    } else if (kind == TPlSegment::kArc) {
        const double sweep = AngleBetween(GetPoint(PreviousVertex(v)), pv) - AngleBetween(pw, GetPoint(NextVertex(w)));
        segment->Ctrl1 = segment->Ctrl2 = ArcCentreFromChord(pv, pw, sweep);
    }
}

void TPolyline::AllToCurves()
{
    for (int i = 1; i <= GetPointCount(); ++i)
        SetSegmentKind(i, TPlSegment::kBezier);
}

void TPolyline::AllToLines()
{
    for (int i = 1; i <= GetPointCount(); ++i)
        SetSegmentKind(i, TPlSegment::kLine);
}

// --- Path ----------------------------------------------------------------------------------------

TDoublePointArr TPolyline::ArcPiece(int i) const
{
    const TPlSegment* segment = PeekSegment(i);
    if (!segment)
        return {};
    const TDoublePoint s = GetPoint(i);
    const TDoublePoint e = GetPoint(NextVertex(i));
    const TDoublePoint c = segment->Ctrl1;
    double a1 = AngleBetween(c, s);
    double a2 = AngleBetween(c, e);
    if (a2 == 0.0)
        a2 = kTwoPi;
    if (segment->Inverted)
        std::swap(a1, a2);
    TDoublePointArr points;
    if (!ArcToBezier(points, c.X, c.Y, PointDistance(s, c), a1, a2))
        return {};
    if (segment->Inverted)
        std::reverse(points.begin(), points.end());
    return points;
}

void TPolyline::AppendSegment(int i, TDoublePointArr& path) const
{
    const TDoublePoint s = GetPoint(i);
    const TDoublePoint e = GetPoint(NextVertex(i));
    const TPlSegment* segment = PeekSegment(i);
    const std::uint8_t kind = segment ? segment->Kind : TPlSegment::kLine;
    if (kind == TPlSegment::kBezier) {
        path.insert(path.end(), {segment->Ctrl1, segment->Ctrl2, e});
        return;
    }
    if (kind == TPlSegment::kArc) {
        const TDoublePointArr piece = ArcPiece(i);
        if (!piece.empty()) {
            path.insert(path.end(), piece.begin() + 1, piece.end());
            return;
        }
    }
    path.insert(path.end(), {s, e, e});
}

TDoublePointArr TPolyline::BuildPath(TArrowEnd* startArrow, TArrowEnd* endArrow) const
{
    const int n = GetPointCount();
    const int m = PathSegmentCount();
    if (startArrow)
        *startArrow = {};
    if (endArrow)
        *endArrow = {};
    TDoublePointArr path;
    if (m <= 0)
        return path;
    path.reserve(static_cast<std::size_t>(3 * m + 1));
    path.push_back(GetPoint(1));
    for (int i = 1; i <= m; ++i)
        AppendSegment(i, path);
    if (startArrow && GetSegmentKind(1) == TPlSegment::kLine)
        *startArrow = {true, GetPoint(2), GetPoint(1)};
    if (endArrow && GetSegmentKind(n - 1) == TPlSegment::kLine)
        *endArrow = {true, GetPoint(n - 1), GetPoint(n)};
    return path;
}

// --- Drawing -------------------------------------------------------------------------------------

void TPolyline::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    DrawShape(engine, grayed);
}

void TPolyline::DrawShape(TLMDrawEngine& engine, bool grayed)
{
    TArrowEnd startArrow;
    TArrowEnd endArrow;
    const TDoublePointArr path = BuildPath(&startArrow, &endArrow);
    const bool real = GetReal() == 1;
    const bool filled = FClosed && real && !HasClearBrush(*this);
    TStroke stroke = ResolvedStroke(*this, grayed);
    stroke.Pattern = FPattern.get();
    engine.DrawPath(path, static_cast<int>(path.size()), stroke, ResolvedFill(*this, grayed), filled, RegionRef());
    if (!FClosed && real)
        DrawArrowHeads(engine, stroke.Color, startArrow, endArrow);
    if (FShowDragControls && GetCurrentIndex() > 0)
        DrawDragControls(engine);
}

void TPolyline::DrawArrowHeads(TLMDrawEngine& engine, TColor color, const TArrowEnd& start, const TArrowEnd& end)
{
    const int rowStyle = StoredStyle(GetRowStyle());
    TCanvas& canvas = engine.GetCanvas();
    canvas.SetPen({color, GetPenWidth(), TPenStyle::psSolid, canvas.Pen().Mode});
    canvas.SetBrush({color, TBrushStyle::bsSolid});
    const auto arrow = [&](const TArrowEnd& at, int filledStyleA, int filledStyleB, int lightStyleA, int lightStyleB) {
        if (!at.Present)
            return;
        if (rowStyle == filledStyleA || rowStyle == filledStyleB)
            engine.DrawArrowHead(true, at.From.X, at.From.Y, at.To.X, at.To.Y);
        else if (rowStyle == lightStyleA || rowStyle == lightStyleB)
            engine.DrawArrowHead(false, at.From.X, at.From.Y, at.To.X, at.To.Y);
    };
    arrow(start, 2, 3, 5, 6);
    arrow(end, 1, 3, 4, 6);
}

void TPolyline::DrawDragControls(TLMDrawEngine& engine)
{
    const int v = GetCurrentIndex();
    const auto control = [&](TDoublePoint a, TDoublePoint b) {
        engine.DrawLineEnds(a, b, TStroke{kGhostPenColor, 1, TPenStyle::psDash, TRowStyle::rsNone, nullptr});
    };
    const TDoublePoint vertex = GetPoint(v);
    if (const TPlSegment* segment = PeekSegment(v)) {
        if (segment->Kind == TPlSegment::kBezier) {
            control(vertex, segment->Ctrl1);
        } else if (segment->Kind == TPlSegment::kArc) {
            control(vertex, segment->Ctrl1);
            control(GetPoint(NextVertex(v)), segment->Ctrl1);
        }
    }
    const TPlSegment* previous = PeekSegment(PreviousVertex(v));
    if (previous && previous->Kind == TPlSegment::kBezier)
        control(vertex, previous->Ctrl2);
}

void TPolyline::DrawGuides(TLMDrawEngine& engine)
{
    UseFigurePenMode(engine, *this);
    constexpr double kBoundEndHalfSize = 3.0;
    if (GetStartFigure())
        engine.DrawHandleShape(THandleShape::hsPlus, clRed, GetPoint(1).X, GetPoint(1).Y, kBoundEndHalfSize);
    if (GetEndFigure()) {
        const TDoublePoint last = GetPoint(GetPointCount());
        engine.DrawHandleShape(THandleShape::hsPlus, clRed, last.X, last.Y, kBoundEndHalfSize);
    }
    if (FPattern && GetReal() == 1 && GetSelected()) {
        engine.GetCanvas().SetPenMode(TPenMode::pmCopy);
        const TDoublePointArr path = BuildPath();
        TRegion noRegion = TRegion::Placeholder();
        TStroke stroke = GetStroke();
        stroke.Color = clRed;
        engine.DrawPath(path, static_cast<int>(path.size()), stroke, TFill{}, false, noRegion);
    }
}

// --- Bounds and hit test ---------------------------------------------------------------------------

void TPolyline::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    const TDoublePoint first = GetPoint(1);
    TDoubleRect box{first.X, first.Y, first.X, first.Y};
    const auto widen = [&box](const TDoubleRect& r) {
        box = {std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
               std::max(box.Bottom, r.Bottom)};
    };
    for (int i = 1; i <= PathSegmentCount(); ++i) {
        const TDoublePoint s = GetPoint(i);
        const TDoublePoint e = GetPoint(NextVertex(i));
        const std::uint8_t kind = GetSegmentKind(i);
        const TDoublePointArr arc = kind == TPlSegment::kArc ? ArcPiece(i) : TDoublePointArr{};
        if (kind == TPlSegment::kBezier)
            widen(BezierPieceBounds(s, PeekSegment(i)->Ctrl1, PeekSegment(i)->Ctrl2, e));
        else if (!arc.empty())
            widen(BezierPathBounds(arc));
        else
            widen({std::min(s.X, e.X), std::min(s.Y, e.Y), std::max(s.X, e.X), std::max(s.Y, e.Y)});
    }
    maxX = box.Right;
    maxY = box.Bottom;
    minX = box.Left;
    minY = box.Top;
}

bool TPolyline::HitSegment(int i, double x, double y) const
{
    const TDoublePoint s = GetPoint(i);
    const TDoublePoint e = GetPoint(NextVertex(i));
    const std::uint8_t kind = GetSegmentKind(i);
    if (kind == TPlSegment::kBezier)
        return BezierPieceHit(s, PeekSegment(i)->Ctrl1, PeekSegment(i)->Ctrl2, e, {x, y});
    if (kind == TPlSegment::kArc) {
        const TDoublePointArr arc = ArcPiece(i);
        if (!arc.empty())
            return BezierPathHit(arc, {x, y});
    }
    return PointNearSegment(ToDevice(s), ToDevice(e), ToDevice({x, y}), GetPenWidth());
}

bool TPolyline::HitTest(double x, double y) const
{
    if (!HasClearBrush(*this) && FClosed && PtInRegion(x, y))
        return true;
    for (int i = 1; i <= PathSegmentCount(); ++i) {
        if (HitSegment(i, x, y)) {
            // A hit picks the active vertex, as clicking a segment does; the polyline itself
            // is never a constant object, only this test is.
            const_cast<TPolyline*>(this)->SetActiveVertex(i);
            return true;
        }
    }
    return false;
}

// --- Transforms and binding ----------------------------------------------------------------------

void TPolyline::Move(double dx, double dy)
{
    TFigure::Move(dx, dy);
    for (TPlSegment& segment : FSegments)
        segment.Move(dx, dy);
}

void TPolyline::Rotate(TDoublePoint centre, double angle)
{
    TFigure::Rotate(centre, angle);
    for (TPlSegment& segment : FSegments)
        segment.Rotate(centre, angle);
}

void TPolyline::Scale(TDoublePoint centre, double sx, double sy)
{
    TFigure::Scale(centre, sx, sy);
    for (TPlSegment& segment : FSegments)
        segment.Scale(centre, sx, sy);
}

void TPolyline::Mirror(TDoublePoint a, TDoublePoint b)
{
    TFigure::Mirror(a, b);
    for (TPlSegment& segment : FSegments)
        segment.Mirror(a, b);
}

void TPolyline::ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero)
{
    const TFigureHost* drawing = GetDrawing();
    if (!drawing)
        return;
    const bool flipY = verticalZero != GetVerticalZero();
    const bool flipX = horizontalZero != GetHorizontalZero();
    TFigure::ZeroChanged(verticalZero, horizontalZero);
    const double width = drawing->GetWorkWidth();
    const double height = drawing->GetWorkHeight();
    for (TPlSegment& segment : FSegments) {
        for (TDoublePoint* p : {&segment.Ctrl1, &segment.Ctrl2}) {
            if (flipY)
                p->Y = height - p->Y;
            if (flipX)
                p->X = width - p->X;
        }
        if (segment.Kind == TPlSegment::kArc && flipX != flipY)
            segment.Inverted = segment.Inverted ? 0 : 1;
    }
}

void TPolyline::FollowFigure(TFigure& figure, double dx, double dy)
{
    if (FEnds.IsBoundTo(TEndBindings::TEnd::Start, figure))
        TEndBindings::ShiftEnd(*this, 1, dx, dy);
    if (FEnds.IsBoundTo(TEndBindings::TEnd::End, figure))
        TEndBindings::ShiftEnd(*this, GetPointCount(), dx, dy);
}

// --- Creation, ghosts and clones -----------------------------------------------------------------

bool TPolyline::ClickStep(int n, double x, double y)
{
    if (n <= 1)
        return false;
    SetPointCount(GetPointCount() + 1);
    SetPoint(n, {x, y});
    SetPoint(n + 1, {x, y});
    return false;
}

void TPolyline::MoveStep(int n, double x, double y)
{
    SetPoint(n + 1, {x, y});
}

std::unique_ptr<TFigure> TPolyline::CreateGhost() const
{
    auto ghost = Create(nullptr, nullptr, 0, GetPoints(), GhostPen(), BrushOf(*this), GetRowStyle(), FClosed);
    ghost->FSegments = FSegments;
    ghost->SetCurrentIndex(GetCurrentIndex());
    ghost->SetRotationCentre(GetRotationCentre());
    return ghost;
}

std::unique_ptr<TFigure> TPolyline::Clone() const
{
    auto copy =
        Create(GetLayer(), GetDrawing(), GetReal(), GetPoints(), PenOf(*this), BrushOf(*this), GetRowStyle(), FClosed);
    copy->ReplacePoints(GetPoints(), BasePoints());
    copy->FSegments = FSegments;
    copy->SetAngle(GetAngle());
    copy->SetAngle2(GetAngle2());
    copy->SetRotationCentre(GetRotationCentre());
    copy->SetPattern(FPattern.get());
    return copy;
}

// --- Record and vectors ----------------------------------------------------------------------------

void TPolyline::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteByteTag(kTagRowStyle, static_cast<std::uint8_t>(StoredStyle(GetRowStyle())));
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteByteTag(kTagClosed, FClosed ? 1 : 0);
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
    WriteSegments(writer);
    if (FPattern) {
        const qsizetype mark = writer.BeginBlobTag(kTagPattern);
        FPattern->SaveToStream(writer);
        writer.EndBlobTag(mark);
    }
}

void TPolyline::WriteSegments(TRecordWriter& writer) const
{
    const int count = std::min(GetPointCount(), static_cast<int>(FSegments.size()));
    const bool any = std::any_of(FSegments.begin(), FSegments.begin() + count,
                                 [](const TPlSegment& segment) { return !segment.IsLine(); });
    if (!any)
        return;
    const qsizetype mark = writer.BeginBlobTag(kTagSegments);
    for (int i = 1; i <= count; ++i) {
        const TPlSegment& segment = *PeekSegment(i);
        if (segment.IsLine())
            continue;
        writer.WriteInt32(i);
        writer.WriteByte(segment.Kind);
        writer.WritePoint(segment.Ctrl1);
        if (segment.Kind == TPlSegment::kBezier) {
            writer.WritePoint(segment.Ctrl2);
            writer.WriteByte(segment.Symmetric == 1 ? 1 : 0);
        } else {
            writer.WriteByte(segment.Inverted == 1 ? 1 : 0);
        }
    }
    writer.EndBlobTag(mark);
}

namespace {

// One point of a segment entry: doubles, or two 32-bit tenths of a millimetre in the older
// encoding.
bool ReadEntryPoint(TRecordReader& reader, bool oldFormat, TDoublePoint& point)
{
    if (!oldFormat)
        return reader.ReadPoint(point);
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!reader.ReadInt32(x) || !reader.ReadInt32(y))
        return false;
    point = {x / 10.0, y / 10.0};
    return true;
}

} // namespace

// Entries to the end of the list: dword vertex, byte kind, the control points, byte flag. The
// writer writes only curves (Bezier and arc) of vertices the polyline holds, so any other kind or
// vertex, a point that is no number or a list that ends inside an entry is damage. An entry of a
// vertex the polyline does not hold is passed over; the list ends at an entry that cannot be read.
void TPolyline::ReadSegments(QByteArrayView stream)
{
    bool applied = true;
    const bool read = TRecordReader::ReadsExactly(stream, [&](TRecordReader& reader) {
        while (!reader.AtEnd()) {
            const std::optional<TPlSegment> entry = ReadSegmentEntry(reader);
            if (!entry)
                return false;
            applied = ApplySegmentEntry(*entry) && applied;
        }
        return true;
    });
    if (!read || !applied)
        MarkRecordDamaged();
}

std::optional<TPlSegment> TPolyline::ReadSegmentEntry(TRecordReader& reader) const
{
    const bool oldFormat = GetOldFormat();
    std::int32_t vertex = 0;
    std::uint8_t kind = 0;
    if (!reader.ReadInt32(vertex) || !reader.ReadByte(kind)
        || (kind != TPlSegment::kBezier && kind != TPlSegment::kArc))
        return std::nullopt;
    TPlSegment entry(vertex, {}, {}, kind);
    std::uint8_t flag = 0;
    if (!ReadEntryPoint(reader, oldFormat, entry.Ctrl1)
        || (kind == TPlSegment::kBezier && !ReadEntryPoint(reader, oldFormat, entry.Ctrl2)) || !reader.ReadByte(flag)
        || !FinitePoint(entry.Ctrl1) || !FinitePoint(entry.Ctrl2))
        return std::nullopt;
    (kind == TPlSegment::kBezier ? entry.Symmetric : entry.Inverted) = flag == 1 ? 1 : 0;
    return entry;
}

bool TPolyline::ApplySegmentEntry(const TPlSegment& entry)
{
    TPlSegment* segment = entry.Index <= GetPointCount() ? MutableSegment(entry.Index) : nullptr;
    if (!segment)
        return false;
    segment->Kind = entry.Kind;
    segment->Ctrl1 = entry.Ctrl1;
    if (entry.Kind == TPlSegment::kBezier) {
        segment->Ctrl2 = entry.Ctrl2;
        segment->Symmetric = entry.Symmetric;
    } else {
        segment->Inverted = entry.Inverted;
    }
    return true;
}

void TPolyline::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagBrushColor: SetBrushColor(field.AsInt()); break;
    case kTagRowStyle: SetRowStyle(StyleFromStored<TRowStyle>(field.AsByte())); break;
    case kTagBrushStyle: SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte())); break;
    case kTagClosed: FClosed = field.AsByte() == 1; break;
    case kTagSegments: ReadSegments(field.AsBlob()); break;
    case kTagPattern:
        FPattern = std::make_unique<TPattern>();
        if (!FPattern->LoadFromStream(field.AsBlob()))
            MarkRecordDamaged();
        break;
    default: break;
    }
}

void TPolyline::GetVectors(TVector& list, TDoublePoint origin) const
{
    TDoublePointArr points = GetPoints();
    for (TDoublePoint& p : points)
        p = RelativeTo(p, origin);
    list.AddObject(FClosed ? TVectorObject::CreatePolygon(std::move(points))
                           : TVectorObject::CreatePolyline(std::move(points)));
}

} // namespace kredix
