#include "model/figures/basic/TArc.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/FigureTexts.h"
#include "model/geometry/ArcBezier.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <cmath>
#include <utility>

namespace kredix {

namespace {

constexpr TFigureBrush kGhostBrush{TBrushStyle::bsSolid, 0};

class TArcClass : public TFigureClassOf<TArc> {
public:
    TArcClass() : TFigureClassOf(QStringLiteral("TArc")) {}
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        return TArc::Create(nullptr, nullptr, 0, {x, y}, 0.0, 0.0, 0.0, GhostPen(), kGhostBrush, TArcKind::akArc);
    }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const auto* arc = dynamic_cast<const TArc*>(&temp);
        if (!arc)
            return nullptr;
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        return TArc::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetRadius(), arc->GetStartAngle(),
                            arc->GetEndAngle(), DefaultPen(defaults), DefaultBrush(defaults), defaults.ArcStyle);
    }
};

} // namespace

const TFigureClass& TArc::Class()
{
    static const TArcClass descriptor;
    return descriptor;
}

std::unique_ptr<TArc> TArc::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                   double radius, double startAngle, double endAngle, const TFigurePen& pen,
                                   const TFigureBrush& brush, TArcKind arcStyle)
{
    auto arc = Make<TArc>(layer, real, drawing);
    for (int i = 1; i <= 3; ++i)
        SetBothPoints(*arc, i, centre);
    arc->SetRadius(radius);
    arc->FStartAngle = startAngle;
    arc->FEndAngle = endAngle;
    arc->FArcStyle = static_cast<int>(arcStyle);
    SetPen(*arc, pen);
    SetBrush(*arc, brush);
    return arc;
}

void TArc::Initialize()
{
    SetPointCount(3);
}

void TArc::ResetClassProperties()
{
    SetBrushStyle(std::nullopt);
    SetBrushColor(-1);
    SetRadius(0.0);
    FArcStyle = 0;
    FStartAngle = 0.0;
    FEndAngle = 0.0;
}

TArcKind TArc::Kind() const
{
    switch (FArcStyle) {
    case 1: return TArcKind::akPie;
    case 2: return TArcKind::akChord;
    default: return TArcKind::akArc;
    }
}

void TArc::SetArcKind(int kind)
{
    FArcStyle = kind == 1 || kind == 2 ? kind : 0;
    FreeRegion();
}

void TArc::Invert()
{
    std::swap(FStartAngle, FEndAngle);
    FreeRegion();
}

void TArc::TakeAnglesFromOldPoints()
{
    if (FStartAngle != 0.0 || FEndAngle != 0.0)
        return;
    FStartAngle = AngleBetween(GetPoint(1), GetPoint(2));
    FEndAngle = AngleBetween(GetPoint(1), GetPoint(3));
}

TDoublePoint TArc::PointAtAngle(double angle) const
{
    const TDoublePoint c = GetPoint(1);
    return {c.X + GetRadius() * std::cos(angle), c.Y + GetRadius() * std::sin(angle)};
}

void TArc::SetEnds(TDoublePoint start, TDoublePoint end)
{
    SetPoint(2, start);
    SetPoint(3, end);
    FStartAngle = AngleBetween(GetPoint(1), start);
    FEndAngle = AngleBetween(GetPoint(1), end);
}

// --- Drawing, handles, bounds, hit test ------------------------------------------------------------

void TArc::Draw(TLMDrawEngine& engine, bool grayed)
{
    TakeAnglesFromOldPoints();
    UseFigurePenMode(engine, *this);
    DrawShape(engine, grayed);
}

void TArc::DrawShape(TLMDrawEngine& engine, bool grayed)
{
    const TDoublePoint c = GetPoint(1);
    const TArcEnds ends = engine.DrawArc(c, GetRadius(), FStartAngle, FEndAngle, Kind(), ResolvedStroke(*this, grayed),
                                         ResolvedFill(*this, grayed), RegionRef());
    SetPoint(2, ends.Start);
    SetPoint(3, ends.End);
}

void TArc::CreateHandles()
{
    const TDoublePoint c = GetPoint(1);
    const TDoublePoint onCircle = OffsetPointX(c, GetRadius());
    const TDoublePoint mean =
        FStartAngle == FEndAngle ? onCircle : RotatePoint(c, onCircle, (FStartAngle + FEndAngle) / 2.0);
    if (GetRadius() != 0.0) {
        AddHandle(THandleKind::hkMarker, THandleShape::hsPlus, kEditHandleColor, kHandleHalfSize, c.X, c.Y,
                  kStartHandle);
        AddHandle(THandleKind::hkArcPoint, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, GetPoint(2).X,
                  GetPoint(2).Y, kStartHandle);
        AddHandle(THandleKind::hkArcPoint, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, GetPoint(3).X,
                  GetPoint(3).Y, kEndHandle);
    }
    AddHandle(THandleKind::hkArcPoint, THandleShape::hsCircle, kRadiusHandleColor, kRadiusHandleHalfSize, mean.X,
              mean.Y, kRadiusHandle);
}

void TArc::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    const TDoubleRect box = ArcBounds(GetPoint(1), Kind(), GetRadius(), FStartAngle, FEndAngle);
    maxX = box.Right;
    maxY = box.Bottom;
    minX = box.Left;
    minY = box.Top;
}

// An arc whose angles give no sweep is the whole circle and is hit near its line as a circle is;
// the ring band alone would cover letters well inside a large one.
bool TArc::HitTest(double x, double y) const
{
    const bool hit = ArcHasSweep(FStartAngle, FEndAngle)
                         ? ArcHit({x, y}, GetPoint(1), Kind(), GetRadius(), FStartAngle, FEndAngle)
                         : HitTestCircleLine({x, y});
    if (hit)
        return true;
    const bool hasInside = FArcStyle != 0 || FStartAngle == FEndAngle;
    return hasInside && !HasClearBrush(*this) && PtInRegion(x, y);
}

// --- Transforms ------------------------------------------------------------------------------------

void TArc::Rotate(TDoublePoint centre, double angle)
{
    TakeAnglesFromOldPoints();
    const TDoublePoint start = RotatePoint(centre, PointAtAngle(FStartAngle), angle);
    const TDoublePoint end = RotatePoint(centre, PointAtAngle(FEndAngle), angle);
    TFigure::Rotate(centre, angle);
    SetEnds(start, end);
}

void TArc::Mirror(TDoublePoint a, TDoublePoint b)
{
    TakeAnglesFromOldPoints();
    const TDoublePoint start = MirrorPoint(PointAtAngle(FStartAngle), a, b);
    const TDoublePoint end = MirrorPoint(PointAtAngle(FEndAngle), a, b);
    TFigure::Mirror(a, b);
    SetEnds(start, end);
    Invert();
}

void TArc::ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero)
{
    if (!GetDrawing())
        return;
    const bool flipY = verticalZero != GetVerticalZero();
    const bool flipX = horizontalZero != GetHorizontalZero();
    TFigure::ZeroChanged(verticalZero, horizontalZero);
    if (flipY) {
        FStartAngle = kTwoPi - FStartAngle;
        FEndAngle = kTwoPi - FEndAngle;
        Invert();
    }
    if (flipX) {
        FStartAngle = kPi - FStartAngle;
        FEndAngle = kPi - FEndAngle;
        Invert();
    }
}

// --- Creation and drags --------------------------------------------------------------------------

bool TArc::ClickStep(int n, double x, double y)
{
    const TDoublePoint p{x, y};
    if (n == 2) {
        SetRadius(PointDistance(GetPoint(1), p));
        FStartAngle = FEndAngle = AngleBetween(GetPoint(1), p);
    } else if (n == 3) {
        FEndAngle = AngleBetween(GetPoint(1), p);
    }
    return n == 3;
}

void TArc::MoveStep(int n, double x, double y)
{
    if (n == 1 || n == 2)
        ClickStep(n + 1, x, y);
}

std::unique_ptr<TFigure> TArc::CreateGhost() const
{
    auto ghost =
        Create(nullptr, nullptr, 0, GetPoint(1), GetRadius(), FStartAngle, FEndAngle, GhostPen(), kGhostBrush, Kind());
    ghost->SetRotationCentre(GetRotationCentre());
    return ghost;
}

bool TArc::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    auto* arc = dynamic_cast<TArc*>(&ghost);
    if (!arc)
        return false;
    const TDoublePoint c = GetPoint(1);
    const double a = AngleBetween(c, {x, y});
    switch (handle.Index) {
    case kStartHandle: arc->FStartAngle = a; break;
    case kEndHandle: arc->FEndAngle = a; break;
    case kRadiusHandle:
        arc->SetRadius(PointDistance(c, {x, y}));
        arc->FEndAngle = arc->FStartAngle;
        break;
    default: break;
    }
    return false;
}

void TArc::DragHandle(TFigureHost*, TModPoint& handle, TFigure&, double x, double y, TShiftState)
{
    const TDoublePoint c = GetPoint(1);
    switch (handle.Index) {
    case kStartHandle: FStartAngle = AngleBetween(c, {x, y}); break;
    case kEndHandle: FEndAngle = AngleBetween(c, {x, y}); break;
    case kRadiusHandle: SetRadius(PointDistance(c, {x, y})); break;
    default: return;
    }
    FreeRegion();
    SetChanged(true);
}

// --- Context menu ----------------------------------------------------------------------------------

void TArc::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    SetMenuBase(nextTag);
    menu.Add(texts::ArcOpen, nextTag, FArcStyle == 0);
    menu.Add(texts::ArcPie, nextTag + 1, FArcStyle == 1);
    menu.Add(texts::ArcChord, nextTag + 2, FArcStyle == 2);
    menu.Add(texts::ArcInvert, nextTag + 3);
    nextTag += kMenuItems;
}

void TArc::PopupCommand(int tag)
{
    const int item = tag - GetMenuBase();
    if (item >= 0 && item <= 2)
        SetArcKind(item);
    else if (item == 3)
        Invert();
}

std::unique_ptr<TFigure> TArc::Clone() const
{
    auto copy = Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), GetRadius(), FStartAngle, FEndAngle,
                       PenOf(*this), BrushOf(*this), Kind());
    copy->SetAngle2(GetAngle2());
    for (int i = 1; i <= 3; ++i) {
        copy->SetPoint(i, GetPoint(i));
        copy->SetBasePoint(i, GetBasePoint(i));
    }
    copy->SetRotationCentre(GetRotationCentre());
    copy->SetAngle(GetAngle());
    return copy;
}

// --- Record --------------------------------------------------------------------------------------

void TArc::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteByteTag(kTagArcStyle, static_cast<std::uint8_t>(FArcStyle));
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
    writer.WriteDoubleTag(kTagRadius, GetRadius());
    writer.WriteDoubleTag(kTagStartAngle, FStartAngle);
    writer.WriteDoubleTag(kTagEndAngle, FEndAngle);
}

void TArc::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagBrushStyle: SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte())); break;
    case kTagArcStyle: FArcStyle = field.AsByte(); break;
    case kTagBrushColor: SetBrushColor(field.AsInt()); break;
    case kTagRadius: SetRadius(field.AsDouble()); break;
    case kTagStartAngle: FStartAngle = field.AsDouble(); break;
    case kTagEndAngle: FEndAngle = field.AsDouble(); break;
    case kTagOldRadius: SetRadius(field.AsInt() / 10.0); break;
    default: break;
    }
}

} // namespace kredix
