// The surface's mouse and drag handlers: each converts surface pixels to snapped millimetres,
// fires the published event and then calls the hook.

#include "document/TLMDrawBox.h"

#include "document/TDragController.h"

namespace kredix {

void TLMDrawBox::BoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    double mx = x;
    double my = y;
    ScreenToWorld(mx, my);
    SnapPoint(mx, my);
    if (OnSurfacePush)
        OnSurfacePush(this, button, shift, mx, my);
    SurfacePush(this, button, shift, mx, my);
}

void TLMDrawBox::BoxMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    double mx = x;
    double my = y;
    ScreenToWorld(mx, my);
    SnapPoint(mx, my);
    if (OnSurfacePull)
        OnSurfacePull(this, button, shift, mx, my);
    SurfacePull(this, button, shift, mx, my);
}

void TLMDrawBox::BoxMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    if (FTraceX == kTraceParked) {
        FTraceX = FTraceY = kTraceNone;
    } else {
        DrawGuideTrace(x, y);
        TrackRulerCursor(FSurface->mapToGlobal(QPoint(x, y)));
    }
    double mx = x;
    double my = y;
    ScreenToWorld(mx, my);
    SnapPoint(mx, my);
    if (OnSurfaceTrace)
        OnSurfaceTrace(this, shift, mx, my);
    SurfaceTrace(this, shift, mx, my);
}

void TLMDrawBox::BoxClick()
{
    if (OnSurfaceClick)
        OnSurfaceClick(this);
    SurfaceClick(this);
    DrawGuideTrace(kTraceNone, kTraceNone);
}

void TLMDrawBox::BoxDblClick()
{
    if (OnSurfaceDblClick)
        OnSurfaceDblClick(this);
    SurfaceDblClick(this);
}

void TLMDrawBox::BoxMouseLeave()
{
    TrackRulerCursor(QPoint(kTraceNone, kTraceNone));
    DrawGuideTrace(kTraceNone, kTraceNone);
    if (OnSurfaceLeave)
        OnSurfaceLeave(this);
    SurfaceLeave(this);
}

void TLMDrawBox::BoxDragOver(QObject* source, QPoint pos, TDragState state, bool& accept)
{
    if (IsRuler(source)) {
        accept = true;
        MoveDragGuide(source, pos, state == TDragState::dsDragLeave);
    }
    if (state != TDragState::dsDragLeave)
        BoxMouseMove(Qt::NoModifier, pos.x(), pos.y());
    double mx = pos.x();
    double my = pos.y();
    ScreenToWorld(mx, my);
    SnapPoint(mx, my);
    if (OnSurfaceDragOver)
        OnSurfaceDragOver(this, source, mx, my, state, accept);
    SurfaceDragOver(this, source, mx, my, state, accept);
}

void TLMDrawBox::BoxDragDrop(QObject* source, QPoint pos)
{
    double mx = pos.x();
    double my = pos.y();
    ScreenToWorld(mx, my);
    if (source == HorzRuler()) {
        FGuides.push_back({kGuideHorizontal, my});
        FDragGuideY = kTraceNone;
    } else if (source == VertRuler()) {
        FGuides.push_back({kGuideVertical, mx});
        FDragGuideX = kTraceNone;
    }
    SnapPoint(mx, my);
    if (OnSurfaceDragDrop)
        OnSurfaceDragDrop(this, source, mx, my);
    SurfaceDragDrop(this, source, mx, my);
}

void TLMDrawBox::BeginSurfaceDrag()
{
    TDragObject* dragObject = nullptr;
    if (OnSurfaceDragStart)
        OnSurfaceDragStart(this, dragObject);
    SurfaceDragStart(this, dragObject);
    TDragController::Instance().BeginDrag(FSurface, [this](QWidget* target, QPoint globalPos) {
        BoxEndDrag(target, globalPos);
    });
}

void TLMDrawBox::BoxEndDrag(QWidget* target, QPoint globalPos)
{
    const QPoint pos = FSurface->mapFromGlobal(globalPos);
    double mx = pos.x();
    double my = pos.y();
    ScreenToWorld(mx, my);
    SnapPoint(mx, my);
    if (OnSurfaceDragEnd)
        OnSurfaceDragEnd(this, target, mx, my);
    SurfaceDragEnd(this, target, mx, my);
}

void TLMDrawBox::ScrollBarChange()
{
    ViewChanged();
    if (RepaintEnabled())
        PaintSurface();
}

// The surface changed size: lay the page out again, rebuild the picture and park the trace
// so that the next mouse move does not draw one at a stale position.
void TLMDrawBox::SurfaceResize()
{
    UpdatePageLayout();
    PaintSurface();
    FTraceX = FTraceY = kTraceParked;
}

} // namespace kredix
