#include "model/figures/basic/TLine.h"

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

constexpr double kBoundEndHalfSize = 3.0;

class TLineClass : public TFigureClassOf<TLine> {
public:
    TLineClass() : TFigureClassOf(QStringLiteral("TLine")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skTwoPoint; }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        return TLine::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetPoint(2), DefaultPen(defaults),
                             defaults.RowStyle);
    }
};

} // namespace

bool IsBindingShift(TShiftState shift)
{
    return shift.testFlag(Qt::ShiftModifier) && shift.testFlag(Qt::ControlModifier);
}

const TFigureClass& TLine::Class()
{
    static const TLineClass descriptor;
    return descriptor;
}

TLine::~TLine()
{
    Unbind();
}

std::unique_ptr<TLine> TLine::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                     TDoublePoint p2, const TFigurePen& pen, std::optional<TRowStyle> rowStyle)
{
    auto line = Make<TLine>(layer, real, drawing);
    SetBothPoints(*line, 1, p1);
    SetBothPoints(*line, 2, p2);
    SetPen(*line, pen);
    line->SetRowStyle(rowStyle);
    return line;
}

void TLine::Initialize()
{
    SetPointCount(2);
}

void TLine::ResetClassProperties()
{
    SetRowStyle(std::nullopt);
}

void TLine::FollowFigure(TFigure& figure, double dx, double dy)
{
    if (FEnds.IsBoundTo(TEndBindings::TEnd::Start, figure))
        TEndBindings::ShiftEnd(*this, 1, dx, dy);
    if (FEnds.IsBoundTo(TEndBindings::TEnd::End, figure))
        TEndBindings::ShiftEnd(*this, 2, dx, dy);
}

// --- Drawing -------------------------------------------------------------------------------------

void TLine::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    DrawShape(engine, ResolvedStroke(*this, grayed));
}

void TLine::DrawShape(TLMDrawEngine& engine, const TStroke& stroke) const
{
    engine.DrawLineEnds(GetPoint(1), GetPoint(2), stroke);
}

void TLine::DrawGuides(TLMDrawEngine& engine)
{
    UseFigurePenMode(engine, *this);
    if (GetStartFigure())
        engine.DrawHandleShape(THandleShape::hsPlus, kBoundEndColor, GetPoint(1).X, GetPoint(1).Y, kBoundEndHalfSize);
    if (GetEndFigure())
        engine.DrawHandleShape(THandleShape::hsPlus, kBoundEndColor, GetPoint(2).X, GetPoint(2).Y, kBoundEndHalfSize);
}

// --- Handles, hit test, creation -----------------------------------------------------------------

void TLine::CreateHandles()
{
    for (int i = 1; i <= 2; ++i)
        AddHandle(THandleKind::hkLineEnd, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, GetPoint(i).X,
                  GetPoint(i).Y, i);
}

bool TLine::HitTest(double x, double y) const
{
    return PointNearSegment(ToDevice(GetPoint(1)), ToDevice(GetPoint(2)), ToDevice({x, y}), GetPenWidth());
}

bool TLine::ClickStep(int n, double x, double y)
{
    if (n != 2)
        return false;
    SetPoint(2, {x, y});
    return true;
}

void TLine::MoveStep(int n, double x, double y)
{
    if (n == 1)
        SetPoint(2, {x, y});
}

bool TLine::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    if (handle.Index == 1 || handle.Index == 2)
        ghost.SetPoint(handle.Index, {x, y});
    return false;
}

void TLine::DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure&, double x, double y, TShiftState shift)
{
    if (handle.Index != 1 && handle.Index != 2)
        return;
    SetPoint(handle.Index, {x, y});
    if (drawing && IsBindingShift(shift))
        drawing->BoundLinePoint(*this, handle.Index, {x, y});
    FreeRegion();
    SetChanged(true);
}

std::unique_ptr<TFigure> TLine::Clone() const
{
    auto copy =
        Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), GetBasePoint(2), PenOf(*this), GetRowStyle());
    copy->SetPoint(1, GetPoint(1));
    copy->SetPoint(2, GetPoint(2));
    copy->SetAngle(GetAngle());
    copy->SetAngle2(GetAngle2());
    copy->SetRotationCentre(GetRotationCentre());
    return copy;
}

// --- Record and vectors ----------------------------------------------------------------------------

void TLine::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteByteTag(kTagRowStyle, static_cast<std::uint8_t>(StoredStyle(GetRowStyle())));
}

void TLine::ReadProperty(const TRecordField& field)
{
    if (field.Tag == kTagRowStyle)
        SetRowStyle(StyleFromStored<TRowStyle>(field.AsByte()));
}

void TLine::GetVectors(TVector& list, TDoublePoint origin) const
{
    list.AddObject(TVectorObject::CreateLine(RelativeTo(GetPoint(1), origin), RelativeTo(GetPoint(2), origin)));
}

} // namespace kredix
