#include "model/figures/graph/TMathGraph.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/TModPoint.h"
#include "model/figures/graph/GraphTexts.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "model/services/InputQuery.h"

namespace kredix {

namespace {

constexpr int kGraphPoints = 5;
constexpr int kOriginPoint = 5;
constexpr TColor kOriginHandleColor = 0x0000FF;
constexpr double kOriginHandleHalfSize = 2.0;

enum TMenuCommand : int { mcCentreOrigin = 0, mcEnlarge = 1, mcReduce = 2 };

TStroke StrokeOf(const TFigurePen& pen, TColor color)
{
    return {color, pen.Width, pen.Style.value_or(TPenStyle::psSolid)};
}

void PlaceOrigin(TFigure& graph, TDoublePoint origin)
{
    graph.SetBasePoint(kOriginPoint, origin);
    graph.SetPoint(kOriginPoint, origin);
}

} // namespace

// --- Class ---------------------------------------------------------------------------------------

std::unique_ptr<TFigure> TMathGraphClass::FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const
{
    const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
    return TMathGraph::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetPoint(3), DefaultPen(defaults),
                              DefaultBrush(defaults));
}

const TFigureClass& TMathGraph::Class()
{
    static const TMathGraphClass descriptor;
    return descriptor;
}

std::unique_ptr<TMathGraph> TMathGraph::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                               TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush)
{
    auto graph = Make<TMathGraph>(layer, real, drawing);
    SetBothPoints(*graph, 1, p1);
    SetBothPoints(*graph, 2, {p3.X, p1.Y});
    SetBothPoints(*graph, 3, p3);
    SetBothPoints(*graph, 4, {p1.X, p3.Y});
    SetPen(*graph, pen);
    SetBrush(*graph, brush);
    graph->SetDefaultFields();
    PlaceOrigin(*graph, MidPoint(p1, p3));
    return graph;
}

void TMathGraph::Initialize()
{
    SetPointCount(kGraphPoints);
    SetDefaultFields();
}

void TMathGraph::SetDefaultFields()
{
    FFormula = QString::fromLatin1(kDefaultFormula);
    FUnitLength = kDefaultUnitLength;
    FFramePen = PenOf(*this);
    FAxisPen = PenOf(*this);
    FMarkColor = GetPenColor();
    FScaleMarks = kMarksBoth;
    FLabelStep = 1;
    FOriginCentred = true;
}

// A record sets every class field, but a snapshot of an older graph may lack some tags: the
// fields start from a new graph's values, so reloading a snapshot into this graph keeps nothing
// of its current state.
void TMathGraph::ResetClassProperties()
{
    TRectangle::ResetClassProperties();
    SetDefaultFields();
}

// --- Operations ------------------------------------------------------------------------------------

void TMathGraph::CentreOrigin()
{
    PlaceOrigin(*this, MidPoint(GetPoint(1), GetPoint(3)));
    FOriginCentred = true;
}

void TMathGraph::Enlarge()
{
    FUnitLength += kUnitLengthStep;
}

void TMathGraph::Reduce()
{
    FUnitLength -= kUnitLengthStep;
    if (FUnitLength < kLeastReducedUnitLength)
        FUnitLength = kLeastReducedUnitLength;
}

bool TMathGraph::EditContent()
{
    QString formula = FFormula;
    if (!InputQueryText(texts::GraphFormulaCaption, texts::GraphFormulaPrompt, formula))
        return false;
    FFormula = formula;
    return true;
}

bool TMathGraph::HitTest(double x, double y) const
{
    return PtInRegion(x, y);
}

std::unique_ptr<TFigure> TMathGraph::Clone() const
{
    auto copy =
        Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), GetBasePoint(3), PenOf(*this), BrushOf(*this));
    for (int i = 1; i <= kGraphPoints; ++i) {
        copy->SetPoint(i, GetPoint(i));
        copy->SetBasePoint(i, GetBasePoint(i));
    }
    copy->SetAngle(GetAngle());
    copy->SetAngle2(GetAngle2());
    copy->SetRotationCentre(GetRotationCentre());
    copy->SetCornerHandlesOnly(GetCornerHandlesOnly());
    copy->FFormula = FFormula;
    copy->FUnitLength = FUnitLength;
    copy->FFramePen = FFramePen;
    copy->FAxisPen = FAxisPen;
    copy->FMarkColor = FMarkColor;
    copy->FScaleMarks = FScaleMarks;
    copy->FLabelStep = FLabelStep;
    copy->FOriginCentred = FOriginCentred;
    return copy;
}

// --- Drawing ---------------------------------------------------------------------------------------

TColor TMathGraph::DrawnColor(TColor color, bool grayed) const
{
    if (grayed)
        return kGrayedColor;
    const TLayer* layer = GetLayer();
    return color == clLayerColor && layer ? layer->GetPenColor() : color;
}

void TMathGraph::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    TDoublePointArr corners = GetFirstPoints(4);
    engine.DrawPolygon(corners, StrokeOf(FFramePen, DrawnColor(FFramePen.Color, grayed)), ResolvedFill(*this, grayed),
                       RegionRef());
    DrawAxes(engine, grayed);
    if (GetReal() == 1 && !FFormula.isEmpty())
        DrawCurve(engine, grayed);
}

void TMathGraph::DrawAxes(TLMDrawEngine& engine, bool grayed)
{
    const TStroke axis = StrokeOf(FAxisPen, DrawnColor(FAxisPen.Color, grayed));
    const TDoublePoint origin = GetPoint(kOriginPoint);
    engine.DrawLineEnds({GetPoint(1).X, origin.Y}, {GetPoint(2).X, origin.Y}, axis);
    engine.DrawLineEnds({origin.X, GetPoint(1).Y}, {origin.X, GetPoint(3).Y}, axis);
}

void TMathGraph::DrawCurve(TLMDrawEngine& engine, bool grayed)
{
    const TDoublePoint p1 = GetPoint(1);
    const TDoublePoint p3 = GetPoint(3);
    TGraphScale scale;
    scale.Unit = FUnitLength;
    scale.MarkColor = DrawnColor(FMarkColor, grayed);
    scale.ShowTicks = FScaleMarks == kMarksTicks || FScaleMarks == kMarksBoth;
    scale.ShowLabels = FScaleMarks == kMarksLabels || FScaleMarks == kMarksBoth;
    scale.LabelStep = FLabelStep;
    engine.DrawFunctionGraph({p1.X, p1.Y, p3.X, p3.Y}, GetPoint(kOriginPoint), FFormula, ResolvedStroke(*this, grayed),
                             scale);
}

// --- Handles and drags -------------------------------------------------------------------------------

void TMathGraph::CreateHandles()
{
    TRectangle::CreateHandles();
    const TDoublePoint origin = GetPoint(kOriginPoint);
    AddHandle(THandleKind::hkBox, THandleShape::hsCircle, kOriginHandleColor, kOriginHandleHalfSize, origin.X, origin.Y,
              kOriginHandle);
}

std::unique_ptr<TFigure> TMathGraph::CreateGhost() const
{
    auto ghost = Create(nullptr, nullptr, 0, GetPoint(1), GetPoint(3), GhostPen(),
                        TFigureBrush{TBrushStyle::bsClear, kGhostBrushColor});
    for (int i = 1; i <= kGraphPoints; ++i)
        ghost->SetPoint(i, GetPoint(i));
    ghost->SetRotationCentre(GetRotationCentre());
    return ghost;
}

// The box's drag; the origin's handle moves the ghost's origin and ends the following; while
// this graph follows the centre, the ghost's origin goes to the ghost's centre.
bool TMathGraph::DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                                 TShiftState shift)
{
    TRectangle::DragHandleGhost(drawing, handle, ghost, x, y, shift);
    if (handle.Index == kOriginHandle) {
        ghost.SetPoint(kOriginPoint, {x, y});
        FOriginCentred = false;
    }
    if (FOriginCentred)
        PlaceOrigin(ghost, MidPoint(ghost.GetPoint(1), ghost.GetPoint(3)));
    return false;
}

// The box's drag, and the origin where the ghost showed it.
void TMathGraph::DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                            TShiftState shift)
{
    TRectangle::DragHandle(drawing, handle, ghost, x, y, shift);
    SetPoint(kOriginPoint, ghost.GetPoint(kOriginPoint));
}

// --- Menu ------------------------------------------------------------------------------------------

void TMathGraph::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    SetMenuBase(nextTag);
    menu.Add(texts::GraphCentreOrigin, nextTag + mcCentreOrigin);
    menu.Add(texts::GraphEnlarge, nextTag + mcEnlarge);
    menu.Add(texts::GraphReduce, nextTag + mcReduce);
    nextTag += 3;
}

void TMathGraph::PopupCommand(int tag)
{
    switch (tag - GetMenuBase()) {
    case mcCentreOrigin: CentreOrigin(); break;
    case mcEnlarge: Enlarge(); break;
    case mcReduce: Reduce(); break;
    default: break;
    }
}

// --- Record ----------------------------------------------------------------------------------------

void TMathGraph::SaveToStream(TRecordWriter& writer) const
{
    TRectangle::SaveToStream(writer);
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteByteTag(kTagAxisPenStyle, static_cast<std::uint8_t>(StoredStyle(FAxisPen.Style)));
    writer.WriteByteTag(kTagFramePenStyle, static_cast<std::uint8_t>(StoredStyle(FFramePen.Style)));
    writer.WriteByteTag(kTagScaleMarks, FScaleMarks);
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
    writer.WriteIntTag(kTagAxisPenColor, FAxisPen.Color);
    writer.WriteIntTag(kTagFramePenColor, FFramePen.Color);
    writer.WriteIntTag(kTagAxisPenWidth, FAxisPen.Width);
    writer.WriteIntTag(kTagFramePenWidth, FFramePen.Width);
    writer.WriteDoubleTag(kTagUnitLength, FUnitLength);
    writer.WriteIntTag(kTagMarkColor, FMarkColor);
    writer.WriteIntTag(kTagLabelStep, FLabelStep);
    writer.WriteStringTag(kTagFormula, FFormula);
}

void TMathGraph::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagAxisPenStyle: FAxisPen.Style = StyleFromStored<TPenStyle>(field.AsByte()); break;
    case kTagFramePenStyle: FFramePen.Style = StyleFromStored<TPenStyle>(field.AsByte()); break;
    case kTagScaleMarks: FScaleMarks = field.AsByte(); break;
    case kTagAxisPenColor: FAxisPen.Color = field.AsInt(); break;
    case kTagFramePenColor: FFramePen.Color = field.AsInt(); break;
    case kTagAxisPenWidth: FAxisPen.Width = field.AsInt(); break;
    case kTagFramePenWidth: FFramePen.Width = field.AsInt(); break;
    case kTagOldUnitLength: FUnitLength = field.AsInt() / 10.0; break;
    case kTagUnitLength: FUnitLength = field.AsDouble(); break;
    case kTagMarkColor: FMarkColor = field.AsInt(); break;
    case kTagLabelStep: FLabelStep = field.AsInt(); break;
    case kTagFormula: FFormula = field.AsString(); break;
    default: TRectangle::ReadProperty(field); break;
    }
}

} // namespace kredix
