// TBMPObject: the clip figure and what the clip mode sends to it (handles, bounds, hit tests,
// transforms, handle drags), and the context menu.

#include "model/figures/TMenuItem.h"
#include "model/figures/TModPoint.h"
#include "model/figures/content/ContentTexts.h"
#include "model/figures/content/TBMPObject.h"
#include "model/geometry/Geometry.h"

namespace kredix {

namespace {

// Handles of the sides: 3, 4, 5 on the right (maximum X), 1, 7, 8 on the left; 1, 2, 3 on the
// minimum-Y side, 5, 6, 7 on the maximum-Y side.
bool OnRight(int index)
{
    return index >= 3 && index <= 5;
}
bool OnLeft(int index)
{
    return index == 1 || index == 7 || index == 8;
}
bool OnMinY(int index)
{
    return index >= 1 && index <= 3;
}
bool OnMaxY(int index)
{
    return index >= 5 && index <= 7;
}

constexpr int kMenuItems = 3;
constexpr int kMenuItemsWithClip = 6;

} // namespace

void TBMPObject::SetClipFigure(std::shared_ptr<TFigure> figure)
{
    FClipFigure = std::move(figure);
    FClipRegion.Clear();
    SetChanged(true);
}

// --- Handles and bounds -----------------------------------------------------------------------------

// Eight handles on the picture's box, or on the clip figure's bounds (red) while both are edited
// together.
void TBMPObject::CreateHandles()
{
    const bool group = FClipFigure && FClipMode == TClipMode::cpBoth;
    TDoublePoint c[4] = {GetPoint(1), GetPoint(2), GetPoint(3), GetPoint(4)};
    if (group) {
        const TDoubleRect box = FClipFigure->GetBoundsRect();
        c[0] = {box.Left, box.Top};
        c[1] = {box.Right, box.Top};
        c[2] = {box.Right, box.Bottom};
        c[3] = {box.Left, box.Bottom};
    }
    const TColor color = group ? clRed : kEditHandleColor;
    for (int corner = 0; corner < 4; ++corner) {
        const TDoublePoint side = MidPoint(c[corner], c[(corner + 1) % 4]);
        AddHandle(THandleKind::hkBox, THandleShape::hsSquare, color, kHandleHalfSize, c[corner].X, c[corner].Y,
                  2 * corner + 1);
        AddHandle(THandleKind::hkBox, THandleShape::hsSquare, color, kHandleHalfSize, side.X, side.Y, 2 * corner + 2);
    }
}

void TBMPObject::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    if (ActsOnClipFigure())
        FClipFigure->GetBounds(maxX, maxY, minX, minY);
    else
        TFigure::GetBounds(maxX, maxY, minX, minY);
}

bool TBMPObject::HitTest(double x, double y) const
{
    if (!ActsOnClipFigure())
        return PtInRegion(x, y);
    FClipFigure->RegionRef() = FClipRegion;
    return FClipFigure->HitTest(x, y);
}

// --- Transforms by clip mode ------------------------------------------------------------------------

void TBMPObject::Move(double dx, double dy)
{
    if (FClipFigure && FClipMode == TClipMode::cpClipFigure) {
        FClipFigure->Move(dx, dy);
        return;
    }
    TFigure::Move(dx, dy);
    if (FClipFigure && FClipMode == TClipMode::cpBoth)
        FClipFigure->Move(dx, dy);
}

void TBMPObject::Rotate(TDoublePoint centre, double angle)
{
    SetChanged(true);
    if (FClipFigure && FClipMode == TClipMode::cpClipFigure) {
        FClipFigure->Rotate(centre, angle);
        return;
    }
    TFigure::Rotate(centre, angle);
    if (FClipFigure && FClipMode == TClipMode::cpBoth)
        FClipFigure->Rotate(centre, angle);
}

void TBMPObject::Scale(TDoublePoint centre, double sx, double sy)
{
    SetChanged(true);
    if (FClipFigure && FClipMode == TClipMode::cpClipFigure) {
        FClipFigure->Scale(centre, sx, sy);
        return;
    }
    TFigure::Scale(centre, sx, sy);
    if (FClipFigure && FClipMode == TClipMode::cpBoth)
        FClipFigure->Scale(centre, sx, sy);
}

// --- Selection ----------------------------------------------------------------------------------------

void TBMPObject::Select()
{
    TFigure::Select();
    if (FClipFigure)
        FClipFigure->Select();
}

void TBMPObject::Deselect()
{
    TFigure::Deselect();
    if (FClipFigure)
        FClipFigure->Deselect();
}

void TBMPObject::DrawHandles(TLMDrawEngine& engine, bool grayed)
{
    if (FClipFigure && FClipMode == TClipMode::cpClipFigure)
        FClipFigure->DrawHandles(engine, grayed);
    else
        TFigure::DrawHandles(engine, grayed);
}

// --- Creation and handle drags ---------------------------------------------------------------------

bool TBMPObject::ClickStep(int, double, double)
{
    return true;
}

// With the clip figure in play the ghost is a temporary picture on the bounds' corners.
std::unique_ptr<TFigure> TBMPObject::CreateGhost() const
{
    if (!ActsOnClipFigure())
        return TFigure::CreateGhost();
    const TDoubleRect box = GetBoundsRect();
    std::unique_ptr<TBMPObject> ghost = MakeAt(box.Left, box.Top, nullptr, 0, nullptr);
    const TDoublePoint corners[4] = {
        {box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
    for (int i = 1; i <= 4; ++i) {
        ghost->SetBasePoint(i, corners[i - 1]);
        ghost->SetPoint(i, corners[i - 1]);
    }
    return ghost;
}

bool TBMPObject::DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                                 TShiftState shift)
{
    if (!ActsOnClipFigure())
        return TFigure::DragHandleGhost(drawing, handle, ghost, x, y, shift);
    DragBoxGhost(handle, x, y, ghost);
    return false;
}

void TBMPObject::DragBoxGhost(const TModPoint& handle, double x, double y, TFigure& ghost)
{
    const auto setX = [&](int i) { ghost.SetPoint(i, {x, ghost.GetPoint(i).Y}); };
    const auto setY = [&](int i) { ghost.SetPoint(i, {ghost.GetPoint(i).X, y}); };
    if (OnRight(handle.Index)) {
        setX(2);
        setX(3);
    }
    if (OnLeft(handle.Index)) {
        setX(1);
        setX(4);
    }
    if (OnMinY(handle.Index)) {
        setY(1);
        setY(2);
    }
    if (OnMaxY(handle.Index)) {
        setY(3);
        setY(4);
    }
}

void TBMPObject::DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                            TShiftState shift)
{
    if (!FClipFigure || FClipMode == TClipMode::cpPicture)
        TFigure::DragHandle(drawing, handle, ghost, x, y, shift);
    else
        ScaleByHandle(handle.Index, x, y);
    FreeRegion();
    SetChanged(true);
}

// The side that the handle moves is scaled to the pointer, the opposite side stays. An axis of
// zero extent cannot be scaled and keeps its factor 1.
void TBMPObject::ScaleByHandle(int index, double x, double y)
{
    const TDoubleRect box = GetBoundsRect();
    double dx = 0.0;
    double dy = 0.0;
    TDoublePoint fixed{box.Left, box.Top};
    if (OnRight(index)) {
        dx = x - box.Right;
        fixed.X = box.Left;
    } else if (OnLeft(index)) {
        dx = box.Left - x;
        fixed.X = box.Right;
    }
    if (OnMinY(index)) {
        dy = y - box.Top;
        fixed.Y = box.Bottom;
    } else if (OnMaxY(index)) {
        dy = box.Bottom - y;
        fixed.Y = box.Top;
    }
    const double width = box.Right - box.Left;
    const double height = box.Top - box.Bottom;
    const double sx = dx != 0.0 && width != 0.0 ? dx / width + 1.0 : 1.0;
    const double sy = dy != 0.0 && height != 0.0 ? dy / height + 1.0 : 1.0;
    Scale(fixed, sx, sy);
}

// --- Context menu --------------------------------------------------------------------------------------

void TBMPObject::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    const int tag = nextTag;
    SetMenuBase(tag);
    const bool pictureItems = !FClipFigure || FClipMode == TClipMode::cpPicture;
    if (pictureItems) {
        menu.Add(texts::PictureTransparentItem, tag, FTransparent);
        menu.Add(texts::PictureFlipItem, tag + 1);
        menu.Add(texts::PictureMirrorItem, tag + 2);
    }
    if (!FClipFigure) {
        nextTag = tag + kMenuItems;
        return;
    }
    if (pictureItems)
        menu.Add(QStringLiteral("-"), -1);
    menu.Add(texts::PictureSelectBitmapItem, tag + 3, FClipMode == TClipMode::cpPicture);
    menu.Add(texts::PictureSelectClipItem, tag + 4, FClipMode == TClipMode::cpClipFigure);
    menu.Add(texts::PictureSelectGroupItem, tag + 5, FClipMode == TClipMode::cpBoth);
    nextTag = tag + kMenuItemsWithClip;
    if (FClipMode == TClipMode::cpClipFigure) {
        menu.Add(QStringLiteral("-"), -1);
        FClipFigure->FillPopupMenu(menu, nextTag);
    }
}

void TBMPObject::PopupCommand(int tag)
{
    switch (tag - GetMenuBase()) {
    case 0: SetTransparent(!FTransparent); break;
    case 1: FlipUpsideDown(); break;
    case 2: MirrorLeftRight(); break;
    case 3: FClipMode = TClipMode::cpPicture; break;
    case 4: FClipMode = TClipMode::cpClipFigure; break;
    case 5: FClipMode = TClipMode::cpBoth; break;
    default:
        if (FClipFigure)
            FClipFigure->PopupCommand(tag);
        break;
    }
}

} // namespace kredix
