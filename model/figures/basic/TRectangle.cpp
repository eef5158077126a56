#include "model/figures/basic/TRectangle.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/Geometry.h"
#include "model/patterns/TVector.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <array>
#include <cmath>

namespace kredix {

namespace {

constexpr int kCorners = 4;

// The box's own frame: turned about point 4 so that the side 4-3 lies along the X axis. The angle
// is a half-circle angle (arctan of the slope), so the frame may also be upside down.
struct TBoxFrame {
    TDoublePoint Pivot;
    double Theta = 0.0;

    explicit TBoxFrame(const TFigure& box) : Pivot(box.GetPoint(4))
    {
        const double dx = box.GetPoint(3).X - Pivot.X;
        const double dy = box.GetPoint(3).Y - Pivot.Y;
        if (dx != 0.0 && dy != 0.0)
            Theta = std::atan(dy / dx);
        else if (dx == 0.0)
            Theta = kPi / 2.0;
    }
    TDoublePoint ToFrame(TDoublePoint p) const { return RotatePoint(Pivot, p, -Theta); }
    TDoublePoint FromFrame(TDoublePoint p) const { return RotatePoint(Pivot, p, Theta); }
};

// The corners that share the frame x (1-4, 2-3) and the frame y (1-2, 3-4) of a corner.
int SharesX(int corner)
{
    return kCorners + 1 - corner;
}
int SharesY(int corner)
{
    return corner % 2 == 1 ? corner + 1 : corner - 1;
}

// Where the dragged corner lies in world coordinates: at the larger X (or, strictly, beyond the
// other), at the larger Y.
struct TCornerPlace {
    bool LargerX = false;
    bool StrictlyLargerX = false;
    bool LargerY = false;
    bool StrictlyLargerY = false;
};

TCornerPlace PlaceOf(const TFigure& box, int corner)
{
    const TDoublePoint p1 = box.GetPoint(1);
    const TDoublePoint p2 = box.GetPoint(2);
    const TDoublePoint p3 = box.GetPoint(3);
    const bool leftPair = corner == 1 || corner == 4; // compares X1 with X2
    const bool topPair = corner == 1 || corner == 2;  // compares Y1 with Y3
    const double ownX = leftPair ? p1.X : p2.X;
    const double otherX = leftPair ? p2.X : p1.X;
    const double ownY = topPair ? p1.Y : p3.Y;
    const double otherY = topPair ? p3.Y : p1.Y;
    return {ownX >= otherX, ownX > otherX, ownY >= otherY, ownY > otherY};
}

// Replaces the lesser of the two frame offsets so that width and height keep the ratio w : h.
void KeepProportion(const TCornerPlace& place, double w, double h, double& u, double& v)
{
    if (std::abs(u) / w > std::abs(v) / h) {
        const bool widens = (u >= 0) == place.LargerX;
        v = std::abs(u) * h / w;
        if ((widens && !place.LargerY) || (!widens && place.StrictlyLargerY))
            v = -v;
    } else {
        const bool heightens = (v >= 0) == place.LargerY;
        u = std::abs(v) * w / h;
        if ((heightens && !place.LargerX) || (!heightens && place.StrictlyLargerX))
            u = -u;
    }
}

} // namespace

void DragBoxHandle(const TFigure& box, int index, bool proportional, TFigure& ghost, double x, double y)
{
    if (index < 1 || index > 2 * kCorners)
        return;
    const TBoxFrame frame(box);
    std::array<TDoublePoint, kCorners + 1> framed{}; // 1-based
    for (int i = 1; i <= kCorners; ++i)
        framed[i] = frame.ToFrame(box.GetPoint(i));
    const TDoublePoint q = frame.ToFrame({x, y});
    std::array<TDoublePoint, kCorners + 1> shift{};
    if (index % 2 == 1) {
        const int corner = (index + 1) / 2;
        double u = q.X - framed[corner].X;
        double v = q.Y - framed[corner].Y;
        const double w = PointDistance(box.GetPoint(1), box.GetPoint(2));
        const double h = PointDistance(box.GetPoint(2), box.GetPoint(3));
        if (proportional && w != 0.0 && h != 0.0)
            KeepProportion(PlaceOf(box, corner), w, h, u, v);
        shift[corner] = {u, v};
        shift[SharesX(corner)] = {u, 0};
        shift[SharesY(corner)] = {0, v};
    } else {
        const int side = index / 2;
        const int next = side % kCorners + 1;
        const TDoublePoint mid = MidPoint(framed[side], framed[next]);
        const TDoublePoint move = side % 2 == 1 ? TDoublePoint{0, q.Y - mid.Y} : TDoublePoint{q.X - mid.X, 0};
        shift[side] = move;
        shift[next] = move;
    }
    for (int i = 1; i <= kCorners; ++i)
        ghost.SetPoint(i, shift[i] == TDoublePoint{} ? box.GetPoint(i)
                                                     : frame.FromFrame(OffsetPoint(framed[i], shift[i].X, shift[i].Y)));
}

// --- Class ---------------------------------------------------------------------------------------

std::unique_ptr<TFigure> TRectangleClass::FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const
{
    const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
    return TRectangle::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetPoint(3), DefaultPen(defaults),
                              DefaultBrush(defaults));
}

const TFigureClass& TRectangle::Class()
{
    static const TRectangleClass descriptor;
    return descriptor;
}

std::unique_ptr<TRectangle> TRectangle::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                               TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush)
{
    return CreateBox<TRectangle>(layer, drawing, real, p1, p3, pen, brush);
}

void TRectangle::PlaceCorners(TDoublePoint p1, TDoublePoint p3)
{
    SetBothPoints(*this, 1, p1);
    SetBothPoints(*this, 2, {p3.X, p1.Y});
    SetBothPoints(*this, 3, p3);
    SetBothPoints(*this, 4, {p1.X, p3.Y});
}

void TRectangle::Initialize()
{
    SetPointCount(kCorners);
}

void TRectangle::ResetClassProperties()
{
    SetBrushStyle(std::nullopt);
    SetBrushColor(-1);
}

// --- Drawing and handles -------------------------------------------------------------------------

void TRectangle::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    DrawShape(engine, grayed);
}

void TRectangle::DrawShape(TLMDrawEngine& engine, bool grayed)
{
    TDoublePointArr corners = GetFirstPoints(kCorners);
    engine.DrawPolygon(corners, ResolvedStroke(*this, grayed), ResolvedFill(*this, grayed), RegionRef());
}

void TRectangle::CreateHandles()
{
    for (int corner = 1; corner <= kCorners; ++corner) {
        const TDoublePoint p = GetPoint(corner);
        const TDoublePoint mid = MidPoint(p, GetPoint(corner % kCorners + 1));
        AddHandle(THandleKind::hkBox, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, p.X, p.Y,
                  2 * corner - 1);
        AddHandle(THandleKind::hkBox, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, mid.X, mid.Y,
                  2 * corner);
    }
}

// --- Creation and drags --------------------------------------------------------------------------

bool TRectangle::ClickStep(int n, double, double)
{
    return n == 2;
}

void TRectangle::MoveStep(int n, double x, double y)
{
    if (n != 1)
        return;
    const TDoublePoint p1 = GetPoint(1);
    SetPoint(2, {x, p1.Y});
    SetPoint(3, {x, y});
    SetPoint(4, {p1.X, y});
}

std::unique_ptr<TFigure> TRectangle::CreateGhost() const
{
    auto ghost = Create(nullptr, nullptr, 0, GetPoint(1), GetPoint(3), GhostPen(),
                        TFigureBrush{TBrushStyle::bsClear, kGhostBrushColor});
    for (int i = 1; i <= kCorners; ++i)
        ghost->SetPoint(i, GetPoint(i));
    ghost->SetRotationCentre(GetRotationCentre());
    return ghost;
}

bool TRectangle::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    const TFigure* owner = handle.GetFigure();
    const TFigure& box = owner ? *owner : *this;
    DragBoxHandle(box, handle.Index, box.GetCornerHandlesOnly(), ghost, x, y);
    return false;
}

void TRectangle::DragHandle(TFigureHost*, TModPoint&, TFigure& ghost, double, double, TShiftState)
{
    for (int i = 1; i <= kCorners; ++i)
        SetPoint(i, ghost.GetPoint(i));
    FreeRegion();
    SetChanged(true);
}

std::unique_ptr<TFigure> TRectangle::Clone() const
{
    auto copy =
        Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), GetBasePoint(3), PenOf(*this), BrushOf(*this));
    CopyBoxTo(*copy);
    return copy;
}

void TRectangle::CopyBoxTo(TRectangle& copy) const
{
    copy.SetAngle2(GetAngle2());
    for (int i = 1; i <= kCorners; ++i) {
        copy.SetPoint(i, GetPoint(i));
        copy.SetBasePoint(i, GetBasePoint(i));
    }
    copy.SetRotationCentre(GetRotationCentre());
    copy.SetAngle(GetAngle());
}

// --- Record and vectors ----------------------------------------------------------------------------

void TRectangle::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
}

void TRectangle::ReadProperty(const TRecordField& field)
{
    if (field.Tag == kTagBrushStyle)
        SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte()));
    else if (field.Tag == kTagBrushColor)
        SetBrushColor(field.AsInt());
}

void TRectangle::GetVectors(TVector& list, TDoublePoint origin) const
{
    TDoublePointArr corners = GetFirstPoints(kCorners);
    for (TDoublePoint& p : corners)
        p = RelativeTo(p, origin);
    list.AddObject(TVectorObject::CreatePolygon(std::move(corners)));
}

} // namespace kredix
