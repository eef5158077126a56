// TFigure: selection and edit handles, handle and rotation drags, ghosts and handle drawing.

#include "model/figures/TFigure.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TRounding.h"

namespace kredix {

namespace {

constexpr int kCentreRingRadius = 6;
constexpr int kCentreDotRadius = 3;

} // namespace

// --- Handles ---------------------------------------------------------------------------------------

TModPoint* TFigure::AddHandle(THandleKind kind, THandleShape shape, TColor color, double size, double x, double y,
                              int pointIndex)
{
    if (!FDrawing)
        return nullptr;
    TModPoint* handle = FDrawing->AddModPoint(*this, kind, shape, color, size, x, y, pointIndex);
    if (handle)
        FHandles.emplace_back(handle);
    return handle;
}

void TFigure::RemoveHandles()
{
    const std::vector<TModPointRef> handles = std::move(FHandles);
    FHandles.clear();
    if (FDrawing)
        for (const TModPointRef& handle : handles)
            FDrawing->RemoveModPoint(handle.Get());
}

void TFigure::CreateHandles()
{
    const auto edit = [this](THandleKind kind, TDoublePoint p, int index) {
        AddHandle(kind, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, p.X, p.Y, index);
    };
    switch (GetShapeKind()) {
    case TShapeKind::skTwoPoint:
        edit(THandleKind::hkLineEnd, GetPoint(1), 1);
        edit(THandleKind::hkLineEnd, GetPoint(2), 2);
        break;
    case TShapeKind::skBox:
        for (int corner = 1; corner <= 4; ++corner)
            edit(THandleKind::hkBox, GetPoint(corner), 2 * corner - 1);
        if (!FCornerHandlesOnly)
            for (int side = 1; side <= 4; ++side)
                edit(THandleKind::hkBox, MidPoint(GetPoint(side), GetPoint(side % 4 + 1)), 2 * side);
        break;
    case TShapeKind::skCircle: {
        const TDoublePoint c = GetPoint(1);
        edit(THandleKind::hkRadius, OffsetPointY(c, FRadius), 0);
        edit(THandleKind::hkRadius, OffsetPointY(c, -FRadius), 0);
        edit(THandleKind::hkRadius, OffsetPointX(c, FRadius), 0);
        edit(THandleKind::hkRadius, OffsetPointX(c, -FRadius), 0);
        break;
    }
    default: break;
    }
}

void TFigure::CreateRotateHandles()
{
    const TDoubleRect box = GetBoundsRect();
    const auto corner = [this](double x, double y, int index) {
        AddHandle(THandleKind::hkRotationCorner, THandleShape::hsCircle, kRotationCornerColor, kHandleHalfSize, x, y,
                  index);
    };
    corner(box.Left, box.Top, 1);
    corner(box.Right, box.Top, 2);
    corner(box.Right, box.Bottom, 3);
    corner(box.Left, box.Bottom, 4);
    AddHandle(THandleKind::hkRotationCentre, THandleShape::hsRing, kRotationCentreColor, kHandleHalfSize,
              FRotationCentre.X, FRotationCentre.Y, kRotationCentreIndex);
}

// --- Selection -------------------------------------------------------------------------------------

void TFigure::Select()
{
    if (FSelected)
        return;
    FSelected = true;
    RemoveHandles();
    if (FRotationMode)
        CreateRotateHandles();
    else
        CreateHandles();
    if (FDrawing)
        FDrawing->FigureSelected(*this);
}

void TFigure::Deselect()
{
    FFirstSelected = 0;
    if (!FSelected)
        return;
    FSelected = false;
    RemoveHandles();
}

void TFigure::SelectForRotation()
{
    if (FSelected)
        Deselect();
    FRotationMode = true;
    const TDoubleRect box = GetBoundsRect();
    FRotationCentre = {(box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0};
    Select();
}

// --- Drawing marks ---------------------------------------------------------------------------------

void TFigure::DrawHandles(TLMDrawEngine& engine, bool grayed)
{
    for (const TModPointRef& ref : FHandles) {
        TModPoint* handle = ref.Get();
        if (!handle)
            continue;
        engine.DrawHandleShape(handle->Shape, grayed ? kGrayedColor : handle->Color, handle->X, handle->Y,
                               handle->Size);
        double x = handle->X;
        double y = handle->Y;
        engine.WorldToScreen(x, y);
        handle->DeviceX = RoundHalfEven(x);
        handle->DeviceY = RoundHalfEven(y);
    }
}

void TFigure::DrawCenterMark(TLMDrawEngine& engine, bool grayed)
{
    double x = FRotationCentre.X;
    double y = FRotationCentre.Y;
    if (engine.WorldToScreen(x, y)) {
        const QPoint centre(RoundHalfEven(x), RoundHalfEven(y));
        const TStroke pen{kGhostPenColor, 1, TPenStyle::psSolid};
        TRegion unused = TRegion::Placeholder();
        engine.GetCanvas().SetPenMode(TPenMode::pmXor);
        engine.DrawPixelCircle(centre, kCentreRingRadius, pen, {kGhostPenColor, TBrushStyle::bsClear}, unused);
        engine.DrawPixelCircle(centre, kCentreDotRadius, pen, {kGhostPenColor, TBrushStyle::bsSolid}, unused);
    }
    Draw(engine, grayed);
}

// --- Ghosts and drags --------------------------------------------------------------------------------

std::unique_ptr<TFigure> TFigure::CreateGhost() const
{
    const TShapeKind kind = GetShapeKind();
    std::unique_ptr<TFigure> ghost = TFigureClass::MakeShapeGhost(kind);
    if (!ghost)
        return nullptr;
    const int count = TFigureClass::ShapePointCount(kind);
    for (int i = 1; i <= count; ++i) {
        ghost->SetBasePoint(i, GetPoint(i));
        ghost->SetPoint(i, GetPoint(i));
    }
    // The ghost turns about the figure's centre from the first preview on.
    ghost->SetRotationCentre(FRotationCentre);
    if (kind == TShapeKind::skBox)
        ghost->SetCornerHandlesOnly(FCornerHandlesOnly);
    if (kind == TShapeKind::skCircle)
        ghost->SetRadius(FRadius);
    return ghost;
}

bool TFigure::DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                              TShiftState shift)
{
    // The ghost's class does the work. Reached on the ghost itself, its class has no drag of its
    // own: move the handle's point, and never pass the call on again.
    if (&ghost != this)
        ghost.DragHandleGhost(drawing, handle, ghost, x, y, shift);
    else
        SetPoint(handle.Index, {x, y});
    return false;
}

void TFigure::DragHandle(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    switch (GetShapeKind()) {
    case TShapeKind::skTwoPoint: SetPoint(handle.Index, {x, y}); break;
    case TShapeKind::skBox:
        for (int i = 1; i <= 4; ++i)
            SetPoint(i, ghost.GetPoint(i));
        break;
    case TShapeKind::skCircle: FRadius = ghost.FRadius; break;
    default: break;
    }
    FreeRegion();
    FChanged = true;
}

void TFigure::RotateGhostByHandle(TFigureHost*, TModPoint& handle, std::unique_ptr<TFigure>& ghost, double x, double y,
                                  TShiftState)
{
    if (!ghost)
        return;
    if (handle.Index == kRotationCentreIndex) {
        ghost->FRotationCentre = {x, y};
        return;
    }
    const TDoublePoint centre = ghost->FRotationCentre;
    const double from = AngleBetween(centre, {handle.X, handle.Y});
    const double to = AngleBetween(centre, {x, y});
    const TFigure* owner = handle.GetFigure();
    const TDoublePoint pivot = owner ? owner->FRotationCentre : FRotationCentre;
    ghost = CreateGhost();
    if (ghost)
        ghost->Rotate(pivot, to - from);
}

void TFigure::RotateByHandle(TFigureHost*, TModPoint& handle, TFigure* ghost, double x, double y, TShiftState)
{
    if (handle.Index == kRotationCentreIndex) {
        if (ghost)
            FRotationCentre = ghost->FRotationCentre;
        return;
    }
    Rotate(FRotationCentre,
           AngleBetween(FRotationCentre, {x, y}) - AngleBetween(FRotationCentre, {handle.X, handle.Y}));
}

} // namespace kredix
