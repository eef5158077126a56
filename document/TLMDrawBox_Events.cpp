// The surface's mouse and drag handlers: each converts surface pixels to snapped millimetres,
// fires the published event and then calls the hook.

#include "document/TLMDrawBox.h"

#include "document/TDragController.h"

namespace kredix {

TDoublePoint TLMDrawBox::SnappedWorld(QPoint pos)
{
    double x = pos.x();
    double y = pos.y();
    ScreenToWorld(x, y);
    SnapPoint(x, y);
    return {x, y};
}

void TLMDrawBox::BoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const TDoublePoint m = SnappedWorld(QPoint(x, y));
    if (OnSurfacePush)
        OnSurfacePush(this, button, shift, m.X, m.Y);
    SurfacePush(this, button, shift, m.X, m.Y);
}

void TLMDrawBox::BoxMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const TDoublePoint m = SnappedWorld(QPoint(x, y));
    if (OnSurfacePull)
        OnSurfacePull(this, button, shift, m.X, m.Y);
    SurfacePull(this, button, shift, m.X, m.Y);
}

void TLMDrawBox::BoxMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    if (FTraceX == kTraceParked) {
        FTraceX = FTraceY = kTraceNone;
    } else {
        DrawGuideTrace(x, y);
        TrackRulerCursor(FSurface->mapToGlobal(QPoint(x, y)));
    }
    const TDoublePoint m = SnappedWorld(QPoint(x, y));
    if (OnSurfaceTrace)
        OnSurfaceTrace(this, shift, m.X, m.Y);
    SurfaceTrace(this, shift, m.X, m.Y);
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
    const TDoublePoint m = SnappedWorld(pos);
    if (OnSurfaceDragOver)
        OnSurfaceDragOver(this, source, m.X, m.Y, state, accept);
    SurfaceDragOver(this, source, m.X, m.Y, state, accept);
}

void TLMDrawBox::BoxDragDrop(QObject* source, QPoint pos)
{
    double mx = pos.x();
    double my = pos.y();
    ScreenToWorld(mx, my);
    if (IsRuler(source)) {
        // The page picture is painted again with the new guide in it (which also clears the
        // preview line): a later quick repaint starts from that picture.
        FGuides.push_back(source == HorzRuler() ? TGuideLine{kGuideHorizontal, my} : TGuideLine{kGuideVertical, mx});
        PaintSurface();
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
    TDragController::Instance().BeginDrag(FSurface,
                                          [this](QWidget* target, QPoint globalPos) { BoxEndDrag(target, globalPos); });
}

void TLMDrawBox::BoxEndDrag(QWidget* target, QPoint globalPos)
{
    const TDoublePoint m = SnappedWorld(FSurface->mapFromGlobal(globalPos));
    if (OnSurfaceDragEnd)
        OnSurfaceDragEnd(this, target, m.X, m.Y);
    SurfaceDragEnd(this, target, m.X, m.Y);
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
