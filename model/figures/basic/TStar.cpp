#include "model/figures/basic/TStar.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

constexpr TFigureBrush kGhostBrush{TBrushStyle::bsClear, TFigure::kGhostBrushColor};

class TStarClass : public TFigureClassOf<TStar> {
public:
    TStarClass() : TFigureClassOf(QStringLiteral("TStar")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skCircle; }
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        return TStar::Create(nullptr, nullptr, 0, {x, y}, 0.0, GhostPen(), kGhostBrush);
    }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        return TStar::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetRadius(), DefaultPen(defaults),
                             DefaultBrush(defaults));
    }
};

} // namespace

const TFigureClass& TStar::Class()
{
    static const TStarClass descriptor;
    return descriptor;
}

std::unique_ptr<TStar> TStar::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                     double radius, const TFigurePen& pen, const TFigureBrush& brush)
{
    auto star = Make<TStar>(layer, real, drawing);
    SetBothPoints(*star, 1, centre);
    star->SetRadius(radius);
    SetPen(*star, pen);
    SetBrush(*star, brush);
    return star;
}

void TStar::Initialize()
{
    SetPointCount(1);
    FInnerPercent = kDefaultInnerPercent;
}

void TStar::ResetClassProperties()
{
    SetBrushStyle(std::nullopt);
    SetBrushColor(-1);
    SetRadius(0.0);
    FInnerPercent = kDefaultInnerPercent;
}

std::array<TDoublePoint, 8> TStar::Vertices() const
{
    const TDoublePoint c = GetPoint(1);
    const double r = GetRadius();
    const double q = FInnerPercent / 100.0 * r;
    return {{{c.X - r, c.Y},
             {c.X - q, c.Y + q},
             {c.X, c.Y + r},
             {c.X + q, c.Y + q},
             {c.X + r, c.Y},
             {c.X + q, c.Y - q},
             {c.X, c.Y - r},
             {c.X - q, c.Y - q}}};
}

double TStar::DepthOffset() const
{
    return RoundHalfEven(GetRadius() * FInnerPercent / 100.0);
}

// --- Drawing, handles, bounds, hit test ------------------------------------------------------------

void TStar::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    DrawShape(engine, grayed);
}

void TStar::DrawShape(TLMDrawEngine& engine, bool grayed)
{
    const std::array<TDoublePoint, 8> vertices = Vertices();
    TDoublePointArr outline(vertices.begin(), vertices.end());
    engine.DrawPolygon(outline, ResolvedStroke(*this, grayed), ResolvedFill(*this, grayed), RegionRef());
}

void TStar::CreateHandles()
{
    TFigure::CreateHandles(); // the four radius handles of a centre-and-radius figure
    const TDoublePoint c = GetPoint(1);
    const double e = DepthOffset();
    AddHandle(THandleKind::hkRadius, THandleShape::hsCircle, kDepthHandleColor, kHandleHalfSize, c.X - e, c.Y + e,
              kDepthHandleIndex);
}

void TStar::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    const TDoublePoint c = GetPoint(1);
    const double e = std::abs(FInnerPercent <= 100 ? GetRadius() : DepthOffset());
    maxX = c.X + e;
    maxY = c.Y + e;
    minX = c.X - e;
    minY = c.Y - e;
}

bool TStar::HitTest(double x, double y) const
{
    const std::array<TDoublePoint, 8> vertices = Vertices();
    const TDoublePoint q = ToDevice({x, y});
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (PointNearSegment(ToDevice(vertices[i]), ToDevice(vertices[(i + 1) % vertices.size()]), q, GetPenWidth()))
            return true;
    return !HasClearBrush(*this) && PtInRegion(x, y);
}

// --- Creation and drags --------------------------------------------------------------------------

bool TStar::ClickStep(int n, double x, double y)
{
    SetRadius(PointDistance(GetPoint(1), {x, y}));
    return n == 2;
}

void TStar::MoveStep(int, double x, double y)
{
    SetRadius(PointDistance(GetPoint(1), {x, y}));
}

std::unique_ptr<TFigure> TStar::CreateGhost() const
{
    auto ghost = Create(nullptr, nullptr, 0, GetPoint(1), GetRadius(), GhostPen(), kGhostBrush);
    ghost->FInnerPercent = FInnerPercent;
    ghost->SetRotationCentre(GetRotationCentre());
    return ghost;
}

bool TStar::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    if (handle.Index != kDepthHandleIndex) {
        ghost.SetRadius(PointDistance(GetPoint(1), {x, y}));
        return false;
    }
    auto* star = dynamic_cast<TStar*>(&ghost);
    if (!star || GetRadius() == 0.0)
        return false;
    const double centreX = star->GetPoint(1).X;
    const double left = std::min(x, centreX);
    star->FInnerPercent = RoundHalfEven((centreX - left) / GetRadius() * 100.0);
    return false;
}

void TStar::DragHandle(TFigureHost*, TModPoint&, TFigure& ghost, double, double, TShiftState)
{
    SetRadius(ghost.GetRadius());
    if (const auto* star = dynamic_cast<const TStar*>(&ghost))
        FInnerPercent = star->FInnerPercent;
    FreeRegion();
    SetChanged(true);
}

std::unique_ptr<TFigure> TStar::Clone() const
{
    auto copy = Create(GetLayer(), GetDrawing(), GetReal(), GetPoint(1), GetRadius(), PenOf(*this), BrushOf(*this));
    copy->FInnerPercent = FInnerPercent;
    return copy;
}

// --- Record --------------------------------------------------------------------------------------

void TStar::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
    writer.WriteDoubleTag(kTagRadius, GetRadius());
    writer.WriteIntTag(kTagInnerPercent, FInnerPercent);
}

void TStar::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagBrushStyle: SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte())); break;
    case kTagBrushColor: SetBrushColor(field.AsInt()); break;
    case kTagRadius: SetRadius(field.AsDouble()); break;
    case kTagInnerPercent: FInnerPercent = field.AsInt(); break;
    default: break;
    }
}

} // namespace kredix
