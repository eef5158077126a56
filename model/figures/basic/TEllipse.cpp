#include "model/figures/basic/TEllipse.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "model/patterns/TVector.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <algorithm>

namespace kredix {

namespace {

constexpr TFigureBrush kGhostBrush{TBrushStyle::bsSolid, 0};

class TEllipseClass : public TFigureClassOf<TEllipse> {
public:
    TEllipseClass() : TFigureClassOf(QStringLiteral("TEllipse")) {}
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        return TEllipse::CreateFromPoints(nullptr, nullptr, 0, {x, y}, {x, y}, {x, y}, GhostPen(), kGhostBrush);
    }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        return TEllipse::CreateFromPoints(layer, drawing, 1, temp.GetPoint(1), temp.GetPoint(2), temp.GetPoint(3),
                                          DefaultPen(defaults), DefaultBrush(defaults));
    }
};

// The direction of the first axis. Along the Y axis it is the opposite of AngleBetween; the
// ellipse drawn is the same.
double AxisAngle(TDoublePoint centre, TDoublePoint axis)
{
    if (axis.Y == centre.Y)
        return axis.X > centre.X ? 0.0 : kPi;
    if (axis.X == centre.X)
        return axis.Y > centre.Y ? -kPi / 2.0 : kPi / 2.0;
    return AngleBetween(centre, axis);
}

} // namespace

TEllipseGeometry EllipseGeometryOf(TDoublePoint centre, TDoublePoint axis1, TDoublePoint axis2)
{
    TEllipseGeometry g;
    g.Angle = AxisAngle(centre, axis1);
    g.Radius1 = PointDistance(centre, axis1);
    g.Radius2 = PointDistance(centre, axis2);
    g.Box = EllipseBounds(TEllipse::kOutlineSegments, centre.X, centre.Y, g.Radius1, g.Radius2, -g.Angle);
    return g;
}

const TFigureClass& TEllipse::Class()
{
    static const TEllipseClass descriptor;
    return descriptor;
}

std::unique_ptr<TEllipse> TEllipse::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                           double radius1, double radius2, double angle, const TFigurePen& pen,
                                           const TFigureBrush& brush)
{
    auto ellipse =
        CreateFromPoints(layer, drawing, real, centre, RotatePoint(centre, OffsetPointX(centre, radius1), angle),
                         RotatePoint(centre, OffsetPointY(centre, radius2), angle), pen, brush);
    ellipse->FRadius1 = radius1;
    ellipse->FRadius2 = radius2;
    ellipse->SetAngle2(angle);
    return ellipse;
}

std::unique_ptr<TEllipse> TEllipse::CreateFromPoints(TLayer* layer, TFigureHost* drawing, std::uint8_t real,
                                                     TDoublePoint p1, TDoublePoint p2, TDoublePoint p3,
                                                     const TFigurePen& pen, const TFigureBrush& brush)
{
    auto ellipse = Make<TEllipse>(layer, real, drawing);
    SetBothPoints(*ellipse, 1, p1);
    SetBothPoints(*ellipse, 2, p2);
    SetBothPoints(*ellipse, 3, p3);
    SetPen(*ellipse, pen);
    SetBrush(*ellipse, brush);
    return ellipse;
}

void TEllipse::Initialize()
{
    SetPointCount(3);
}

void TEllipse::ResetClassProperties()
{
    SetBrushStyle(std::nullopt);
    SetBrushColor(-1);
    FRadius1 = 0.0;
    FRadius2 = 0.0;
    FBox = {};
    MarkStale();
}

void TEllipse::UpdateGeometry()
{
    const TEllipseGeometry g = EllipseGeometryOf(GetPoint(1), GetPoint(2), GetPoint(3));
    SetAngle2(g.Angle);
    FRadius1 = g.Radius1;
    FRadius2 = g.Radius2;
    FBox = g.Box;
    FGeometryCurrent = true;
}

TEllipseGeometry TEllipse::CurrentGeometry() const
{
    if (FGeometryCurrent)
        return {GetAngle2(), FRadius1, FRadius2, FBox};
    return EllipseGeometryOf(GetPoint(1), GetPoint(2), GetPoint(3));
}

// --- Drawing, handles, bounds, hit test ------------------------------------------------------------

void TEllipse::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    DrawShape(engine, grayed);
}

void TEllipse::DrawShape(TLMDrawEngine& engine, bool grayed)
{
    SetAngle2(AxisAngle(GetPoint(1), GetPoint(2)));
    FRadius1 = PointDistance(GetPoint(1), GetPoint(2));
    FRadius2 = PointDistance(GetPoint(1), GetPoint(3));
    const TDoublePoint c = GetPoint(1);
    FBox = engine.DrawEllipse(c, FRadius1, FRadius2, -GetAngle2(), kOutlineSegments, ResolvedStroke(*this, grayed),
                              ResolvedFill(*this, grayed), RegionRef());
    FGeometryCurrent = true;
}

void TEllipse::CreateHandles()
{
    const TDoublePoint c = GetPoint(1);
    AddHandle(THandleKind::hkMarker, THandleShape::hsPlus, kCentreHandleColor, kHandleHalfSize, c.X, c.Y, 0);
    for (int i = 2; i <= 3; ++i)
        AddHandle(THandleKind::hkEllipseAxis, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, GetPoint(i).X,
                  GetPoint(i).Y, i);
}

void TEllipse::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    const TDoubleRect box = CurrentGeometry().Box;
    maxX = std::max(box.Left, box.Right);
    maxY = std::max(box.Top, box.Bottom);
    minX = std::min(box.Left, box.Right);
    minY = std::min(box.Top, box.Bottom);
}

// Near the line, as a circle is, or inside the region of a filled ellipse.
bool TEllipse::HitTest(double x, double y) const
{
    if (HitTestLine({x, y}))
        return true;
    return !HasClearBrush(*this) && PtInRegion(x, y);
}

// In the ring band of the outline (in millimetres, growing with the radii), and within the pen
// width and the hit margin in device pixels of the outline's point nearest to p: the band alone
// would cover letters well inside a large ellipse.
bool TEllipse::HitTestLine(TDoublePoint p) const
{
    const TEllipseGeometry g = CurrentGeometry();
    if (g.Radius1 * g.Radius2 == 0.0)
        return false;
    const TDoublePoint c = GetPoint(1);
    const TDoublePoint own = RotatePoint(c, p, -g.Angle);
    const TDoublePoint d{own.X - c.X, own.Y - c.Y};
    const double h = d.X * d.X / (g.Radius1 * g.Radius1) + d.Y * d.Y / (g.Radius2 * g.Radius2);
    if (h <= kCircleHitInner || h >= kCircleHitOuter)
        return false;
    const TDoublePoint nearest = NearestEllipsePoint(std::abs(g.Radius1), std::abs(g.Radius2), d);
    return NearLineAt(RotatePoint(c, {c.X + nearest.X, c.Y + nearest.Y}, g.Angle), p);
}

// --- Transforms ------------------------------------------------------------------------------------

void TEllipse::Move(double dx, double dy)
{
    TFigure::Move(dx, dy);
    UpdateGeometry();
}

void TEllipse::Rotate(TDoublePoint centre, double angle)
{
    TFigure::Rotate(centre, angle);
    UpdateGeometry();
}

void TEllipse::Mirror(TDoublePoint a, TDoublePoint b)
{
    TFigure::Mirror(a, b);
    UpdateGeometry();
}

void TEllipse::Scale(TDoublePoint centre, double sx, double sy)
{
    TFigure::Scale(centre, sx, sy);
    UpdateGeometry();
}

// --- Creation and drags --------------------------------------------------------------------------

bool TEllipse::ClickStep(int n, double x, double y)
{
    if (n == 2)
        SetPoint(2, {x, y});
    else if (n == 3)
        SetPoint(3, {x, y});
    MarkStale();
    return n == 3;
}

void TEllipse::MoveStep(int n, double x, double y)
{
    if (n == 1 || n == 2)
        SetPoint(n + 1, {x, y});
    MarkStale();
}

std::unique_ptr<TFigure> TEllipse::CreateGhost() const
{
    auto ghost = CreateFromPoints(nullptr, nullptr, 0, GetPoint(1), GetPoint(2), GetPoint(3), GhostPen(), kGhostBrush);
    ghost->SetRotationCentre(GetRotationCentre());
    return ghost;
}

bool TEllipse::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    if (handle.Index == 2 || handle.Index == 3) {
        ghost.SetPoint(handle.Index, {x, y});
        if (auto* ellipse = dynamic_cast<TEllipse*>(&ghost))
            ellipse->MarkStale();
    }
    return false;
}

void TEllipse::DragHandle(TFigureHost*, TModPoint& handle, TFigure&, double x, double y, TShiftState)
{
    if (handle.Index != 2 && handle.Index != 3)
        return;
    SetPoint(handle.Index, {x, y});
    MarkStale();
    FreeRegion();
    SetChanged(true);
}

std::unique_ptr<TFigure> TEllipse::Clone() const
{
    auto copy = Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), FRadius1, FRadius2, GetAngle2(),
                       PenOf(*this), BrushOf(*this));
    copy->FBox = FBox;
    copy->FGeometryCurrent = FGeometryCurrent;
    for (int i = 1; i <= 3; ++i)
        copy->SetPoint(i, GetPoint(i));
    copy->SetRotationCentre(GetRotationCentre());
    copy->SetAngle(GetAngle());
    return copy;
}

// --- Record and vectors ----------------------------------------------------------------------------

void TEllipse::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
    writer.WriteDoubleTag(kTagRadius1, FRadius1);
    writer.WriteDoubleTag(kTagRadius2, FRadius2);
}

void TEllipse::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagBrushStyle: SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte())); break;
    case kTagBrushColor: SetBrushColor(field.AsInt()); break;
    case kTagRadius1: FRadius1 = field.AsDouble(); break;
    case kTagRadius2: FRadius2 = field.AsDouble(); break;
    case kTagOldRadius1: FRadius1 = field.AsInt() / 10.0; break;
    case kTagOldRadius2: FRadius2 = field.AsInt() / 10.0; break;
    default: break;
    }
}

void TEllipse::GetVectors(TVector& list, TDoublePoint origin) const
{
    const TEllipseGeometry g = CurrentGeometry();
    list.AddObject(TVectorObject::CreateEllipse(RelativeTo(GetPoint(1), origin), g.Radius1, g.Radius2));
}

} // namespace kredix
