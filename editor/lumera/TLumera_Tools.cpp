// TLumera: the tools and mouse editing. Positions arrive in page millimetres, snapped as the
// drawing box decides (never with the zoom tool; with the select tool only while a drag runs).
//
// States: idle (no clicks, no drag); armed (a mouse-down of the select tool chose a handle or the
// selection, and the first movement starts a drag through the drag controller); dragging (the
// drag hooks move the ghost; the drop applies the move or the handle edit); rubber band (one
// click, the ghost is a dashed rectangle); creating (one or more clicks of a figure tool, the ghost
// is the figure being made).

#include "editor/lumera/TLumera.h"

#include "document/TDragController.h"
#include "editor/lumera/TLumeraTexts.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TNumberFormat.h"
#include "platform/system/TRounding.h"

#include <QLabel>

#include <cmath>
#include <numbers>

namespace kredix {

namespace {

bool IsA(const TFigure& figure, QStringView className)
{
    return figure.GetClass().InheritsFrom(className);
}

bool IsRotationHandle(const TModPoint& handle)
{
    return handle.Kind == THandleKind::hkRotationCorner || handle.Kind == THandleKind::hkRotationCentre;
}

// A number as the status panels show it: fixed point, two decimals, the process separator.
QString PanelNumber(double value)
{
    return FormatFixed(value, 2);
}

QString WholeDegrees(double radians)
{
    return QString::number(RoundHalfEven(radians * 180.0 / std::numbers::pi)) + texts::kDegreeSign;
}

// The dashed green rectangle of rubber bands and of the selection's drag ghost.
std::unique_ptr<TFigure> RubberRectangle(TFigureHost* drawing, TDoublePoint p1, TDoublePoint p3)
{
    return TRectangle::Create(nullptr, drawing, 0, p1, p3, GhostPen(),
                              TFigureBrush{TBrushStyle::bsClear, TFigure::kGhostBrushColor});
}

// A figure of no size: every point it has lies on its first.
bool AllPointsCoincide(const TFigure& figure)
{
    const int count = figure.GetPointCount();
    for (int i = 2; i <= count; ++i)
        if (figure.GetPoint(i) != figure.GetPoint(1))
            return false;
    return true;
}

} // namespace

// --- Mouse-down ------------------------------------------------------------------------------------

void TLumera::SurfacePush(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    setFocus(Qt::MouseFocusReason);
    if (!FMouseCommands)
        return;
    Document().SetLastShift(shift);
    FMouse.PushPoint = {x, y};
    if (FMouse.SkipNextPush) {
        FMouse.SkipNextPush = false;
        return;
    }
    if (ToolKind() == TToolKind::tkSelect && FClickCount == 0 && PushWithSelectTool(button, shift, x, y))
        return;
    if (button == Qt::RightButton && ToolKind() == TToolKind::tkSelect) {
        ShowContextMenu(x, y);
        return;
    }
    if (ToolKind() == TToolKind::tkZoom)
        StartRubberBand(x, y);
}

// A handle under the point arms a handle drag; else a click selects and arms a move; else a
// guide is picked up or a rubber band starts. True when the mouse-down is done.
bool TLumera::PushWithSelectTool(Qt::MouseButton button, Qt::KeyboardModifiers shift, double& x, double& y)
{
    TModPoint* handle = Document().FindModPoint(x, y);
    FMouse.DragHandle = handle;
    if (handle) {
        x = handle->X;
        y = handle->Y;
        return PushOnHandle(*handle, button);
    }
    if (Document().SelectByPoint(Document().ActiveLayer(), AddsToSelection(shift), x, y))
        return PushOnSelection(button, x, y);
    if (!PickGuide(x, y) && button == Qt::LeftButton)
        StartRubberBand(x, y);
    return false;
}

// Choosing a polyline's vertex rebuilds the handles, so the handle is found again afterwards.
bool TLumera::PushOnHandle(TModPoint& handle, Qt::MouseButton button)
{
    const THandleKind kind = handle.Kind;
    const TDoublePoint at{handle.X, handle.Y};
    TFigure* figure = handle.GetFigure();
    const TDoublePoint pointer = PutPointerOn({handle.DeviceX, handle.DeviceY});
    if (kind == THandleKind::hkVertex)
        if (auto* polyline = dynamic_cast<TPolyline*>(figure)) {
            polyline->SetActiveVertex(handle.Index);
            RefreshSurface();
            FMouse.DragHandle = Document().FindModPoint(at.X, at.Y);
        }
    if (kind == THandleKind::hkMarker || button != Qt::LeftButton)
        return false;
    if (!figure || figure->GetEditLocked())
        return true;
    ArmDrag(TDragMode::dmHandle, at, pointer);
    return true;
}

bool TLumera::PushOnSelection(Qt::MouseButton button, double& x, double& y)
{
    if (button != Qt::LeftButton)
        return false;
    if (Document().Selection().empty() || Document().Selection().front()->GetMoveLocked())
        return true;
    DoSnap(x, y);
    double px = x;
    double py = y;
    WorldToScreen(px, py);
    const TDoublePoint pointer = PutPointerOn({RoundHalfEven(px), RoundHalfEven(py)});
    ArmDrag(TDragMode::dmMove, {x, y}, pointer);
    return true;
}

// Puts the mouse pointer on the surface pixel; the pixel in millimetres.
TDoublePoint TLumera::PutPointerOn(QPoint surfacePixel)
{
    MovePointer(Surface()->mapToGlobal(surfacePixel));
    double x = surfacePixel.x();
    double y = surfacePixel.y();
    ScreenToWorld(x, y);
    return {x, y};
}

void TLumera::ArmDrag(TDragMode mode, TDoublePoint start, TDoublePoint pointer)
{
    FMouse.DragStart = start;
    FMouse.DragLast = start;
    FMouse.ArmedPointer = pointer;
    FMouse.DragArmed = true;
    FMouse.DragMode = mode;
}

void TLumera::StartRubberBand(double x, double y)
{
    FClickCount = 1;
    FRubberStart = {x, y};
    FGhost.Replace(RubberRectangle(&Document(), FRubberStart, FRubberStart));
    FGhost.Show();
}

// --- Mouse-move -------------------------------------------------------------------------------------

void TLumera::SurfaceTrace(QObject*, Qt::KeyboardModifiers shift, double x, double y)
{
    if (!FMouseCommands)
        return;
    if (FMouse.DragArmed && IsFirstMovement(x, y)) {
        FMouse.DragArmed = false;
        BeginSurfaceDrag();
        return;
    }
    ConstrainToAxis(shift, x, y);
    if (FGhost && FClickCount != 0) {
        FGhost.Hide();
        FGhost->MoveStep(FClickCount, x, y);
        FGhost.Show();
    }
    ShowPosition(x, y);
    if (FGhost && FClickCount > 0) {
        const TDoublePoint last = FGhost->GetPoint(FClickCount);
        ShowSegment(last, x, y);
        if (FClickCount > 1 && IsA(*FGhost.Figure(), u"TPolyline"))
            FInfoPanel->setText(texts::kVertexAnglePrefix
                                + WholeDegrees(std::abs(AngleBetween(last, {x, y})
                                                        - AngleBetween(last, FGhost->GetPoint(FClickCount - 1)))));
    }
}

// The pointer left both the armed point and the pixel the pointer was put on.
bool TLumera::IsFirstMovement(double x, double y) const
{
    const TDoublePoint p{x, y};
    return p != FMouse.DragStart && p != FMouse.ArmedPointer;
}

// With Ctrl a figure being created continues from its last point horizontally or vertically,
// whichever lies nearer the cursor (vertically on a tie).
void TLumera::ConstrainToAxis(Qt::KeyboardModifiers shift, double& x, double& y) const
{
    const bool creating = ToolKind() == TToolKind::tkFigure || ToolKind() == TToolKind::tkOperation;
    if (!(shift & Qt::ControlModifier) || !creating || FClickCount <= 0 || !FGhost)
        return;
    const TDoublePoint p = FGhost->GetPoint(FClickCount);
    if (std::abs(y - p.Y) < std::abs(x - p.X))
        y = p.Y;
    else
        x = p.X;
}

void TLumera::ShowPosition(double x, double y)
{
    if (RulerSystem() == TRulerSystem::rsWhitworth) {
        x = x / 10 / 2.54;
        y = y / 10 / 2.54;
    }
    FXPosPanel->setText(texts::kXPosPrefix + PanelNumber(x));
    FYPosPanel->setText(texts::kYPosPrefix + PanelNumber(y));
}

// Length in millimetres and direction of the segment from the point to the cursor; with the
// origin at the top the angle is mirrored, so that up on the screen is 90 degrees either way.
void TLumera::ShowSegment(TDoublePoint from, double x, double y)
{
    FLengthPanel->setText(texts::kLengthPrefix + PanelNumber(PointDistance(from, {x, y})));
    double angle = AngleBetween(from, {x, y});
    if (angle > 0 && VerticalZero() == TVertZero::vzTop)
        angle = 2 * std::numbers::pi - angle;
    FInfoPanel->setText(texts::kAnglePrefix + WholeDegrees(angle));
}

// --- Mouse-up ---------------------------------------------------------------------------------------

void TLumera::SurfacePull(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    if (!FMouseCommands)
        return;
    ConstrainToAxis(shift, x, y);
    ++FClickCount;
    switch (ToolKind()) {
    case TToolKind::tkSelect: PullWithSelectTool(shift, x, y); break;
    case TToolKind::tkZoom: PullWithZoomTool(x, y); break;
    case TToolKind::tkInsertBlock:
    case TToolKind::tkInsertBlockFile: PullWithBlockTool(button, shift, x, y); break;
    case TToolKind::tkFigure:
    case TToolKind::tkOperation: PullWithFigureTool(button, shift, x, y); break;
    }
}

void TLumera::PullWithSelectTool(Qt::KeyboardModifiers shift, double x, double y)
{
    FMouse.DragArmed = false;
    if (FGhost && FClickCount == 2) {
        FGhost.Hide();
        if (x != FRubberStart.X && y != FRubberStart.Y)
            Document().SelectWithInArea(Document().ActiveLayer(), RubberRect(), AddsToSelection(shift));
        FGhost.Reset();
    }
    FClickCount = 0;
}

void TLumera::PullWithZoomTool(double x, double y)
{
    if (FGhost && FClickCount == 2) {
        FGhost.Hide();
        if (x != FRubberStart.X && y != FRubberStart.Y) {
            ZoomToRect(RubberRect());
            Refresh();
        }
        FGhost.Reset();
    }
    FClickCount = 0;
}

TDoubleRect TLumera::RubberRect() const
{
    const TDoublePoint p1 = FGhost->GetPoint(1);
    const TDoublePoint p3 = FGhost->GetPoint(3);
    return {p1.X, p1.Y, p3.X, p3.Y};
}

// The figure-creation protocol: the first click makes the ghost, every click is registered with
// the ghost, and once it reports itself complete (or on a right-button click) the real figure is
// made from it on the active layer.
void TLumera::PullWithFigureTool(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    const TFigureClass* figureClass = FindFigureClassNoCase(ToolName());
    FMouse.CreateClass = figureClass;
    if (!figureClass) {
        EndCreation();
        return;
    }
    // The right button only ends a creation: with no point placed before it there is nothing to
    // make, and it makes no figure whose points all lie on one spot.
    const bool ending = button == Qt::RightButton;
    if (ending && FClickCount == 1) {
        EndCreation();
        return;
    }
    bool complete = false;
    if (FClickCount == 1) {
        FGhost.Replace(figureClass->CreateAt(x, y));
        complete = figureClass->IsMetafile();
    }
    if (!FGhost) {
        EndCreation();
        return;
    }
    FGhost.Hide();
    if (!complete)
        complete = FGhost->ClickStep(FClickCount, x, y);
    if (ending && AllPointsCoincide(*FGhost.Figure())) {
        EndCreation();
        return;
    }
    if (!complete && !ending) {
        FGhost.Show();
        return;
    }
    FinishCreation(shift);
}

// The class makes the real figure (a tool figure applies its operation to the selection and
// makes none); a new figure goes on top of the drawing as one undo step. The creation has ended
// before the class is asked, so a class that fails (a picture that cannot be read) leaves the
// editor idle.
void TLumera::FinishCreation(Qt::KeyboardModifiers shift)
{
    FGhost.Hide();
    const std::unique_ptr<TFigure> temp = std::move(FGhost.Slot());
    const TFigureClass* figureClass = FMouse.CreateClass;
    EndCreation();
    TDrawingDocument& document = Document();
    TLayer* layer = document.GetLayer(document.ActiveLayer());
    if (!layer)
        layer = document.GetLayer(0);
    {
        TUndoCommand command(document);
        std::unique_ptr<TFigure> made = figureClass->FinishCreate(&document, layer, *temp);
        if (made) {
            if (!AddsToSelection(shift))
                document.DeSelectAll(0);
            document.InsertFigure(TFigurePtr(std::move(made)), {.Select = document.GetAutoSelect()});
        }
    }
    Refresh();
}

void TLumera::EndCreation()
{
    FGhost.Reset();
    FClickCount = 0;
}

void TLumera::ResetMouseState()
{
    FClickCount = 0;
}

void TLumera::SetTool(TToolKind kind, const QString& name)
{
    EndCreation();
    TLMDrawing::SetTool(kind, name);
}

// --- Dragging ----------------------------------------------------------------------------------------

void TLumera::SurfaceDragStart(QObject*, TDragObject*&)
{
    if (!FMouseCommands)
        return;
    FCursorBeforeDrag = Surface()->cursor();
    Surface()->setCursor(Qt::DragMoveCursor);
    if (FMouse.DragMode == TDragMode::dmMove)
        MakeSelectionGhost();
    else if (FMouse.DragMode == TDragMode::dmHandle)
        MakeHandleGhost();
}

// One figure that is not a group drags its own outline; anything else the dashed rectangle of
// the selection's bounds.
void TLumera::MakeSelectionGhost()
{
    const std::vector<TFigurePtr>& selection = Document().Selection();
    if (selection.size() == 1 && !IsA(*selection.front(), u"TFigureGrp")) {
        FGhost.Replace(selection.front()->CreateGhost());
    } else {
        const TDoubleRect box = Document().GetSelectionRect();
        FGhost.Replace(RubberRectangle(&Document(), {box.Left, box.Top}, {box.Right, box.Bottom}));
    }
    FGhost.Show();
}

void TLumera::MakeHandleGhost()
{
    const TModPoint* handle = FMouse.DragHandle.Get();
    const TFigure* figure = handle ? handle->GetFigure() : nullptr;
    if (!figure)
        return;
    FGhost.Replace(figure->CreateGhost());
    FGhost.Show(IsCentreMarkDrag());
}

bool TLumera::IsCentreMarkDrag() const
{
    const TModPoint* handle = FMouse.DragHandle.Get();
    return handle && handle->Kind == THandleKind::hkRotationCentre;
}

void TLumera::SurfaceDragOver(QObject*, QObject* source, double x, double y, TDragState, bool& accept)
{
    if (!FMouseCommands)
        return;
    if (source == Surface()) {
        accept = true;
        FGhost.Hide();
        if (FMouse.DragMode == TDragMode::dmMove) {
            if (FGhost)
                FGhost->Move(x - FMouse.DragLast.X, y - FMouse.DragLast.Y);
        } else {
            ShowSegmentInfo(x, y);
        }
        FGhost.Show(IsCentreMarkDrag());
        FMouse.DragLast = {x, y};
    } else if (IsBlockBox(source)) {
        accept = true;
    }
}

// The ghost follows the dragged handle, through the figure's own preview.
void TLumera::ShowSegmentInfo(double x, double y)
{
    TModPoint* handle = FMouse.DragHandle.Get();
    TFigure* owner = handle ? handle->GetFigure() : nullptr;
    if (!owner)
        return;
    const Qt::KeyboardModifiers shift = Document().GetLastShift();
    if (IsRotationHandle(*handle)) {
        owner->RotateGhostByHandle(&Document(), *handle, FGhost.Slot(), x, y, shift);
        return;
    }
    if (!FGhost)
        return;
    owner->DragHandleGhost(&Document(), *handle, *FGhost.Figure(), x, y, shift);
    ShowHandleSegment(*FGhost.Figure(), handle->Index, x, y);
}

// For lines, circles and polylines: the segment from the dragged point's neighbour and, for a
// polyline, the angle at the vertex between its two segments.
void TLumera::ShowHandleSegment(const TFigure& ghost, int index, double x, double y)
{
    if (!IsA(ghost, u"TCircle") && !IsA(ghost, u"TLine") && !IsA(ghost, u"TPolyline"))
        return;
    const int count = ghost.GetPointCount();
    const int neighbour = index >= 2 ? index - 1 : (count > index ? index + 1 : 0);
    if (neighbour == 0)
        return;
    ShowSegment(ghost.GetPoint(neighbour), x, y);
    if (!IsA(ghost, u"TPolyline"))
        return;
    int first = 0;
    if (index == 1 && count > 2)
        first = 1;
    else if (index > 1 && index < count)
        first = index - 1;
    else if (index == count && count > 2)
        first = index - 2;
    if (first == 0)
        return;
    const TDoublePoint b = ghost.GetPoint(first + 1);
    const double angle = std::abs(AngleBetween(b, ghost.GetPoint(first + 2)) - AngleBetween(b, ghost.GetPoint(first)));
    FInfoPanel->setText(texts::kVertexAnglePrefix + WholeDegrees(angle));
}

void TLumera::SurfaceDragDrop(QObject*, QObject* source, double x, double y)
{
    if (!FMouseCommands)
        return;
    if (source == Surface()) {
        DoSnap(x, y);
        FGhost.Hide();
        {
            TUndoCommand command(Document());
            if (FMouse.DragMode == TDragMode::dmMove)
                MoveSelectionBy(x - FMouse.DragStart.X, y - FMouse.DragStart.Y);
            else if (FMouse.DragMode == TDragMode::dmHandle)
                ApplyHandleDrag(x, y);
        }
        Refresh();
    } else if (IsBlockBox(source)) {
        DropBlockBox(*static_cast<QWidget*>(source), x, y);
    }
    FMouse.DragMode = TDragMode::dmNone;
}

// The drag's end for a handle: one modify step, the figure's own edit from the ghost. A drag
// whose figure made no ghost has nothing to apply, except a rotation corner's, which needs none.
void TLumera::ApplyHandleDrag(double x, double y)
{
    TModPoint* handle = FMouse.DragHandle.Get();
    TFigure* figure = handle ? handle->GetFigure() : nullptr;
    if (!figure || (!FGhost && handle->Kind != THandleKind::hkRotationCorner))
        return;
    TDrawingDocument& document = Document();
    if (const TFigurePtr owner = FigureOf(figure))
        document.RecordModifyUndo(owner);
    const Qt::KeyboardModifiers shift = document.GetLastShift();
    if (IsRotationHandle(*handle))
        figure->RotateByHandle(&document, *handle, FGhost.Figure(), x, y, shift);
    else
        figure->DragHandle(&document, *handle, *FGhost.Figure(), x, y, shift);
    if (document.OnFigureModify)
        document.OnFigureModify(*figure);
    document.SetLastShift({});
    FMouse.DragMode = TDragMode::dmNone;
    document.MarkChangedWithUndo();
}

void TLumera::SurfaceDragEnd(QObject*, QObject*, double, double)
{
    CancelMouseAction();
}

// Ends whatever the mouse did; a ghost still shown (a cancelled drag) is removed.
void TLumera::CancelMouseAction()
{
    FGhost.Reset();
    TDragController& drag = TDragController::Instance();
    if (drag.Dragging() && drag.Source() == Surface())
        drag.Cancel();
    Document().SetLastShift({});
    FMouse.DragMode = TDragMode::dmNone;
    FClickCount = 0;
    Surface()->setCursor(FCursorBeforeDrag);
}

// --- Double click -----------------------------------------------------------------------------------

// The double click comes before the second mouse-down, which it tells to do nothing.
void TLumera::SurfaceDblClick(QObject*)
{
    if (!FMouseCommands)
        return;
    FMouse.SkipNextPush = true;
    const std::vector<TFigurePtr> selection = Document().Selection();
    for (const TFigurePtr& figure : selection)
        if (figure->HitTest(FMouse.PushPoint.X, FMouse.PushPoint.Y) && figure->EditContent())
            Refresh();
}

// --- Helpers ---------------------------------------------------------------------------------------------

TFigurePtr TLumera::FigureOf(const TFigure* figure) const
{
    const int index = Document().IndexOfFigure(figure);
    return index < 0 ? nullptr : Document().Figures()[static_cast<std::size_t>(index)];
}

void TLumera::MoveSelectionBy(double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return;
    Document().MoveSelection(dx, dy);
}

} // namespace kredix
