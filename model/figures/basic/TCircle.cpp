#include "model/figures/basic/TCircle.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/Geometry.h"
#include "model/patterns/TVector.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

namespace {

constexpr double kCentreMarkHalfSize = 3.0;

class TCircleClass : public TFigureClassOf<TCircle> {
public:
    TCircleClass() : TFigureClassOf(QStringLiteral("TCircle")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skCircle; }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        return TCircle::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetRadius(), DefaultPen(defaults),
                               DefaultBrush(defaults));
    }
};

} // namespace

const TFigureClass& TCircle::Class()
{
    static const TCircleClass descriptor;
    return descriptor;
}

std::unique_ptr<TCircle> TCircle::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                         double radius, const TFigurePen& pen, const TFigureBrush& brush)
{
    auto circle = Make<TCircle>(layer, real, drawing);
    SetBothPoints(*circle, 1, centre);
    circle->SetRadius(radius);
    SetPen(*circle, pen);
    SetBrush(*circle, brush);
    return circle;
}

void TCircle::Initialize()
{
    SetPointCount(1);
}

void TCircle::ResetClassProperties()
{
    SetBrushStyle(std::nullopt);
    SetBrushColor(-1);
    SetRadius(0.0);
}

void TCircle::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    DrawShape(engine, grayed);
}

void TCircle::DrawShape(TLMDrawEngine& engine, bool grayed)
{
    const TDoublePoint c = GetPoint(1);
    engine.DrawCircle(c, GetRadius(), ResolvedStroke(*this, grayed), ResolvedFill(*this, grayed), RegionRef());
}

void TCircle::DrawGuides(TLMDrawEngine& engine)
{
    UseFigurePenMode(engine, *this);
    engine.DrawHandleShape(THandleShape::hsPlus, kCentreMarkColor, GetPoint(1).X, GetPoint(1).Y, kCentreMarkHalfSize);
}

bool TCircle::ClickStep(int n, double, double)
{
    return n == 2;
}

void TCircle::MoveStep(int, double x, double y)
{
    SetRadius(PointDistance(GetPoint(1), {x, y}));
}

bool TCircle::DragHandleGhost(TFigureHost*, TModPoint&, TFigure& ghost, double x, double y, TShiftState)
{
    ghost.SetRadius(PointDistance(ghost.GetPoint(1), {x, y}));
    return false;
}

std::unique_ptr<TFigure> TCircle::Clone() const
{
    auto copy = Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), GetRadius(), PenOf(*this), BrushOf(*this));
    copy->SetAngle2(GetAngle2());
    copy->SetPoint(1, GetPoint(1));
    copy->SetRotationCentre(GetRotationCentre());
    copy->SetAngle(GetAngle());
    return copy;
}

void TCircle::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
    writer.WriteDoubleTag(kTagRadius, GetRadius());
}

void TCircle::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagBrushStyle: SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte())); break;
    case kTagBrushColor: SetBrushColor(field.AsInt()); break;
    case kTagRadius: SetRadius(field.AsDouble()); break;
    case kTagOldRadius: SetRadius(field.AsInt() / 10.0); break;
    default: break;
    }
}

void TCircle::GetVectors(TVector& list, TDoublePoint origin) const
{
    list.AddObject(TVectorObject::CreateCircle(RelativeTo(GetPoint(1), origin), GetRadius()));
}

} // namespace kredix
