#include "model/figures/TFigureGrp.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TBlock.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/TMoveGroup.h"
#include "model/figures/basic/FigureTexts.h"
#include "model/figures/basic/TRectangle.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

class TFigureGrpClass : public TFigureClassOf<TFigureGrp> {
public:
    TFigureGrpClass() : TFigureClassOf<TFigureGrp>(QStringLiteral("TFigureGrp")) {}
};

// How deep the nested group records being read right now go.
int& ReadNesting()
{
    static int depth = 0;
    return depth;
}

class TNestingScope {
public:
    TNestingScope() { ++ReadNesting(); }
    ~TNestingScope() { --ReadNesting(); }
    TNestingScope(const TNestingScope&) = delete;
    TNestingScope& operator=(const TNestingScope&) = delete;
};

// The place of handle index (1 to 8) on the bounds: corners 1 (MinX, MinY), 3 (MaxX, MinY),
// 5 (MaxX, MaxY), 7 (MinX, MaxY), each side's middle between them.
TDoublePoint GroupHandlePosition(const TDoubleRect& box, int index)
{
    const TDoublePoint corners[] = {
        {box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
    const int corner = (index - 1) / 2;
    if (index % 2 == 1)
        return corners[corner];
    return MidPoint(corners[corner], corners[(corner + 1) % 4]);
}

// The height change that keeps the ratio for a width change: 0 for a box of no width.
double RatioShift(double widthShift, const TDoubleRect& box)
{
    const double width = box.Right - box.Left;
    return width == 0.0 ? 0.0 : widthShift * (box.Bottom - box.Top) / width;
}

// The ghost's corner for a corner handle (points 1 to 4 for handles 1, 3, 5, 7).
int GhostCornerOf(int handleIndex)
{
    return (handleIndex + 1) / 2;
}

// A factor that brings a side of length size by shift; 1 for a side of no length.
double ScaleFactor(double shift, double size)
{
    return size == 0.0 ? 1.0 : 1.0 + shift / size;
}

} // namespace

const TFigureClass& TFigureGrp::Class()
{
    static const TFigureGrpClass descriptor;
    return descriptor;
}

void TFigureGrp::AddFigure(std::shared_ptr<TFigure> figure)
{
    if (figure)
        FChildren.push_back(std::move(figure));
}

void TFigureGrp::Initialize()
{
    SetPointCount(0);
    FChildren.clear();
    FCommonPart = false;
    FReloadInPlace = false;
    FReloadIndex = 0;
}

QString TFigureGrp::GetName()
{
    const QString name = TFigure::GetName();
    for (const auto& member : FChildren)
        member->GetName();
    return name;
}

void TFigureGrp::ResetClassProperties()
{
    FCommonPart = false;
    if (!FReloadInPlace)
        FChildren.clear();
}

bool TFigureGrp::ReloadInPlaceFromRecord(QByteArrayView record)
{
    FReloadInPlace = true;
    FReloadIndex = 0;
    const bool read = ReloadFromRecord(record);
    FReloadInPlace = false;
    FReloadIndex = 0;
    return read;
}

// --- Forwarded operations ------------------------------------------------------------------------

void TFigureGrp::ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero)
{
    for (const auto& member : FChildren)
        member->ZeroChanged(verticalZero, horizontalZero);
}

void TFigureGrp::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    maxX = maxY = minX = minY = 0.0;
    bool first = true;
    for (const auto& member : FChildren) {
        const TDoubleRect box = member->GetBoundsRect();
        maxX = first ? box.Right : std::max(maxX, box.Right);
        maxY = first ? box.Bottom : std::max(maxY, box.Bottom);
        minX = first ? box.Left : std::min(minX, box.Left);
        minY = first ? box.Top : std::min(minY, box.Top);
        first = false;
    }
}

// The members move together (a line among them moves once, not again with the figures its ends
// are bound to); lines bound to the group itself stay where they are.
void TFigureGrp::Move(double dx, double dy)
{
    std::vector<TFigure*> members;
    members.reserve(FChildren.size());
    for (const auto& member : FChildren)
        members.push_back(member.get());
    MoveFigures(members, dx, dy);
    FreeRegion();
}

void TFigureGrp::Rotate(TDoublePoint centre, double angle)
{
    for (const auto& member : FChildren)
        member->Rotate(centre, angle);
    FreeRegion();
}

void TFigureGrp::Mirror(TDoublePoint a, TDoublePoint b)
{
    for (const auto& member : FChildren)
        member->Mirror(a, b);
    FreeRegion();
}

void TFigureGrp::Scale(TDoublePoint centre, double sx, double sy)
{
    for (const auto& member : FChildren)
        member->Scale(centre, sx, sy);
    FreeRegion();
}

void TFigureGrp::SetStyleValue(int kind, int value)
{
    for (const auto& member : FChildren)
        member->SetStyleValue(kind, value);
}

bool TFigureGrp::SetTextValue(std::uint8_t kind, const QString& text, double number, std::uint8_t value,
                              std::uint8_t flag)
{
    bool taken = false;
    for (const auto& member : FChildren)
        taken = member->SetTextValue(kind, text, number, value, flag) || taken;
    return taken;
}

bool TFigureGrp::HitTest(double x, double y) const
{
    return std::any_of(FChildren.begin(), FChildren.end(),
                       [&](const std::shared_ptr<TFigure>& member) { return member->HitTest(x, y); });
}

std::unique_ptr<TFigure> TFigureGrp::Clone() const
{
    std::unique_ptr<TFigure> copy = Class().Create(GetLayer(), GetReal(), GetDrawing());
    auto* group = static_cast<TFigureGrp*>(copy.get());
    for (const auto& member : FChildren)
        group->AddFigure(member->Clone());
    group->SetAngle(GetAngle());
    return copy;
}

int TFigureGrp::CountBlocks(const QString& name) const
{
    int count = 0;
    for (const auto& member : FChildren) {
        if (!member->GetClass().InheritsFrom(u"TFigureGrp"))
            continue;
        const auto& group = static_cast<const TFigureGrp&>(*member);
        if (const auto* block = dynamic_cast<const TBlock*>(&group))
            count += block->GetBlockName() == name ? 1 : 0;
        else
            count += group.CountBlocks(name);
    }
    return count;
}

// --- Drawing ---------------------------------------------------------------------------------------

// In the common-part mode the members build one path, stroked and filled with the alternate rule
// and the canvas's pen and brush; an arc builds no hit region while the path is open.
void TFigureGrp::Draw(TLMDrawEngine& engine, bool)
{
    if (!FCommonPart) {
        DrawMembers(engine, false);
        return;
    }
    TCanvas& canvas = engine.GetCanvas();
    canvas.BeginPath();
    DrawMembers(engine, true);
    canvas.EndPath();
    canvas.SetPolyFillMode(TFillMode::fmAlternate);
    canvas.StrokeAndFillPath();
}

// Each member by its own layer: skipped on a hidden layer, grayed on a grayed one.
void TFigureGrp::DrawMembers(TLMDrawEngine& engine, bool commonPart)
{
    for (const auto& member : FChildren) {
        const TLayer* layer = member->GetLayer();
        if (layer && layer->IsHidden())
            continue;
        if (commonPart && member->GetClass().InheritsFrom(u"TArc"))
            member->RegionRef() = TRegion::Placeholder();
        member->Draw(engine, layer && layer->IsGrayed());
        if (!commonPart)
            member->DrawGuides(engine);
    }
}

// --- Handles and drags -----------------------------------------------------------------------------

void TFigureGrp::CreateHandles()
{
    const TDoubleRect box = GetBoundsRect();
    for (int index = 1; index <= 8; ++index) {
        const TDoublePoint p = GroupHandlePosition(box, index);
        AddHandle(THandleKind::hkGroupBox, THandleShape::hsSquare, clRed, kHandleHalfSize, p.X, p.Y, index);
    }
    for (int corner = 1; corner <= 4; ++corner)
        SetPoint(corner, GroupHandlePosition(box, 2 * corner - 1));
}

std::unique_ptr<TFigure> TFigureGrp::CreateGhost() const
{
    const TDoubleRect box = GetBoundsRect();
    const TFigurePen pen{1, TPenStyle::psDash, kGhostPenColor};
    const TFigureBrush brush{TBrushStyle::bsSolid, clBlack};
    return TRectangle::Create(nullptr, nullptr, 0, {box.Left, box.Top}, {box.Right, box.Bottom}, pen, brush);
}

// Side handles move one side of the ghost; a corner takes the pointer's X and moves its Y so the
// ratio stays, the neighbouring corners following and the opposite one staying.
bool TFigureGrp::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    const TDoubleRect b = GetBoundsRect();
    const auto setX = [&](int point, double value) { ghost.SetPoint(point, {value, ghost.GetPoint(point).Y}); };
    const auto setY = [&](int point, double value) { ghost.SetPoint(point, {ghost.GetPoint(point).X, value}); };
    switch (handle.Index) {
    case 2: setY(1, y), setY(2, y); break;
    case 4: setX(2, x), setX(3, x); break;
    case 6: setY(3, y), setY(4, y); break;
    case 8: setX(1, x), setX(4, x); break;
    case 1: {
        const double top = b.Top - RatioShift(b.Left - x, b);
        ghost.SetPoint(1, {x, top}), setY(2, top), setX(4, x);
        break;
    }
    case 3: {
        const double top = b.Top - RatioShift(x - b.Right, b);
        ghost.SetPoint(2, {x, top}), setY(1, top), setX(3, x);
        break;
    }
    case 5: {
        const double bottom = b.Bottom + RatioShift(x - b.Right, b);
        ghost.SetPoint(3, {x, bottom}), setY(4, bottom), setX(2, x);
        break;
    }
    case 7: {
        const double bottom = b.Bottom + RatioShift(b.Left - x, b);
        ghost.SetPoint(4, {x, bottom}), setY(3, bottom), setX(1, x);
        break;
    }
    default: break;
    }
    return false;
}

// Scales the members about the side or corner opposite the handle so that the dragged one
// reaches the ghost's corner (corner handles) or the pointer (side handles).
void TFigureGrp::DragHandle(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    const int index = handle.Index;
    if (index < 1 || index > 8)
        return;
    const TDoublePoint target = index % 2 == 1 ? ghost.GetPoint(GhostCornerOf(index)) : TDoublePoint{x, y};
    const TDoubleRect b = GetBoundsRect();
    double dx = 0.0, dy = 0.0;
    TDoublePoint origin;
    if (index >= 3 && index <= 5)
        dx = target.X - b.Right, origin.X = b.Left;
    if (index == 1 || index >= 7)
        dx = b.Left - target.X, origin.X = b.Right;
    if (index <= 3)
        dy = target.Y - b.Top, origin.Y = b.Bottom;
    if (index >= 5 && index <= 7)
        dy = b.Bottom - target.Y, origin.Y = b.Top;
    const double sx = ScaleFactor(dx, b.Right - b.Left);
    const double sy = ScaleFactor(dy, b.Top - b.Bottom);
    Scale(origin, dx == 0.0 ? 1.0 : sx, dy == 0.0 ? 1.0 : sy);
    SetChanged(true);
}

// --- Context menu ----------------------------------------------------------------------------------

void TFigureGrp::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    SetMenuBase(nextTag);
    menu.Add(texts::GroupCommonPart, nextTag + kMenuCommonPart, FCommonPart);
    menu.Add(texts::GroupUngroup, nextTag + kMenuUngroup);
    nextTag += 2;
}

// Ungrouping goes through the drawing, which records it as an undo step.
void TFigureGrp::PopupCommand(int tag)
{
    const int item = tag - GetMenuBase();
    if (item == kMenuCommonPart) {
        FCommonPart = !FCommonPart;
        FreeRegion();
    } else if (item == kMenuUngroup && GetDrawing()) {
        GetDrawing()->UnGroupFigure(*this);
    }
}

void TFigureGrp::GetVectors(TVector& list, TDoublePoint origin) const
{
    for (const auto& member : FChildren)
        member->GetVectors(list, origin);
}

// --- Record --------------------------------------------------------------------------------------

void TFigureGrp::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteIntTag(kTagMemberCount, static_cast<std::int32_t>(FChildren.size()));
    if (FCommonPart)
        writer.WriteByteTag(kTagCommonPart, 1);
    for (const auto& member : FChildren) {
        const qsizetype mark = writer.BeginBlobTag(kTagMember);
        member->SaveToStream(writer);
        writer.EndBlobTag(mark);
    }
}

void TFigureGrp::ReadProperty(const TRecordField& field)
{
    if (field.Tag == kTagCommonPart && field.Payload == TTagPayload::Byte) {
        FCommonPart = field.AsByte() == 1;
    } else if (field.Tag == kTagMember && field.Payload == TTagPayload::Blob) {
        FReloadInPlace ? ReloadMember(field.AsBlob()) : ReadMember(field.AsBlob());
    }
}

void TFigureGrp::ReadCutBlob(const TRecordField& field)
{
    if (field.Tag == kTagMember && !FReloadInPlace)
        ReadMember(field.AsBlob(), true);
}

// A member record that is damaged, or cut short (however much of it reads), makes the group's
// record damaged and is left out; a nested group keeps its own readable part. A member of a class
// that is not registered is skipped.
void TFigureGrp::ReadMember(QByteArrayView record, bool cut)
{
    if (ReadNesting() >= kMaxNesting)
        return;
    TNestingScope nesting;
    if (FigureRecordStart(record) == TFigureRecordStart::frsDamaged) {
        MarkRecordDamaged();
        return;
    }
    std::unique_ptr<TFigure> member = CreateFigureFromStream(record, GetLayer(), GetDrawing(), GetReal());
    if (member && (cut || !member->ReadWhole())) {
        MarkRecordDamaged();
        if (!member->KeepsReadablePart())
            return;
    }
    AddFigure(std::move(member));
}

// Only while the group's own points and angles are numbers: what is kept must save and read back
// whole.
bool TFigureGrp::KeepsReadablePart() const
{
    return !FChildren.empty() && FinitePoints(Points()) && std::isfinite(GetAngle()) && std::isfinite(GetAngle2());
}

// The next member reads the record in place; a nested group does the same with its members.
// Records beyond the members, and records of another class, change nothing.
void TFigureGrp::ReloadMember(QByteArrayView record)
{
    if (FReloadIndex >= FChildren.size() || ReadNesting() >= kMaxNesting)
        return;
    TNestingScope nesting;
    TFigure& member = *FChildren[FReloadIndex++];
    if (auto* group = dynamic_cast<TFigureGrp*>(&member))
        group->ReloadInPlaceFromRecord(record);
    else
        member.ReloadFromRecord(record);
}

} // namespace kredix
