#include "model/figures/tools/TToolFigures.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

constexpr double kTickHalfLength = 3.0;

// The descriptor of a tool: its first click makes the tool with every point there, and its
// completion applies the operation and makes no figure.
template <class T>
class TToolClass : public TFigureClassOf<T> {
public:
    using Apply = void (*)(TFigureHost& drawing, const T& tool);

    TToolClass(QString name, Apply apply) : TFigureClassOf<T>(std::move(name)), FApply(apply) {}

    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        std::unique_ptr<TFigure> tool = this->Create(nullptr, 0, nullptr);
        for (int i = 1; i <= tool->GetPointCount(); ++i) {
            tool->SetBasePoint(i, {x, y});
            tool->SetPoint(i, {x, y});
        }
        return tool;
    }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer*, TFigure& temp) const override
    {
        if (drawing)
            if (const auto* tool = dynamic_cast<const T*>(&temp))
                FApply(*drawing, *tool);
        return nullptr;
    }

private:
    Apply FApply;
};

void DrawRubberBand(TLMDrawEngine& engine, TDoublePoint a, TDoublePoint b, TPenStyle style)
{
    engine.DrawLineEnds(a, b, TStroke{TFigure::kGhostPenColor, 1, style});
}

void UseXor(TLMDrawEngine& engine)
{
    engine.GetCanvas().SetPenMode(TPenMode::pmXor);
}

// Copies along one axis: |extent| / |spacing| rounded, 0 without spacing, at most one more
// than the drawing makes.
int CopiesAlong(double spacing, double extent)
{
    if (spacing == 0.0 || std::isnan(spacing))
        return 0;
    const double copies = std::abs(extent) / std::abs(spacing);
    if (!(copies <= kMaxArrayCount))
        return kMaxArrayCount + 1;
    return RoundHalfEven(copies);
}

} // namespace

// --- TRotate and TArrayPol ---------------------------------------------------------------------------

const TFigureClass& TRotate::Class()
{
    static const TToolClass<TRotate> descriptor(QStringLiteral("TRotate"), [](TFigureHost& d, const TRotate& t) {
        d.RotateSelection(t.GetPoint(1), t.SweptAngle() * 180.0 / kPi);
    });
    return descriptor;
}

const TFigureClass& TArrayPol::Class()
{
    static const TToolClass<TArrayPol> descriptor(QStringLiteral("TArrayPol"), [](TFigureHost& d, const TArrayPol& t) {
        d.ArrayPolarSelection(t.GetPoint(1), t.SweptAngle());
    });
    return descriptor;
}

double TRotate::SweptAngle() const
{
    return AngleBetween(GetPoint(1), GetPoint(3)) - AngleBetween(GetPoint(1), GetPoint(2));
}

bool TRotate::ClickStep(int n, double x, double y)
{
    if (n == 2)
        SetPoint(2, {x, y});
    if (n == 3)
        SetPoint(3, {x, y});
    return n == 3;
}

void TRotate::MoveStep(int n, double x, double y)
{
    if (n == 1 || n == 2)
        SetPoint(n + 1, {x, y});
}

void TRotate::Draw(TLMDrawEngine& engine, bool)
{
    UseXor(engine);
    DrawRubberBand(engine, GetPoint(1), GetPoint(2), TPenStyle::psDash);
    DrawRubberBand(engine, GetPoint(1), GetPoint(3), TPenStyle::psDash);
}

// --- TMove, TDuplicate, TMirror ----------------------------------------------------------------------

const TFigureClass& TMove::Class()
{
    static const TToolClass<TMove> descriptor(QStringLiteral("TMove"), [](TFigureHost& d, const TMove& t) {
        d.MoveSelection(t.GetPoint(2).X - t.GetPoint(1).X, t.GetPoint(2).Y - t.GetPoint(1).Y);
    });
    return descriptor;
}

const TFigureClass& TDuplicate::Class()
{
    static const TToolClass<TDuplicate> descriptor(
        QStringLiteral("TDuplicate"), [](TFigureHost& d, const TDuplicate& t) {
            d.DuplicateSelection(t.GetPoint(2).X - t.GetPoint(1).X, t.GetPoint(2).Y - t.GetPoint(1).Y);
        });
    return descriptor;
}

const TFigureClass& TMirror::Class()
{
    static const TToolClass<TMirror> descriptor(QStringLiteral("TMirror"), [](TFigureHost& d, const TMirror& t) {
        d.MirrorSelection(t.GetPoint(1), t.GetPoint(2), d.GetLastShift().testFlag(Qt::ShiftModifier));
    });
    return descriptor;
}

bool TMove::ClickStep(int n, double x, double y)
{
    if (n != 2)
        return false;
    SetPoint(2, {x, y});
    return true;
}

void TMove::MoveStep(int n, double x, double y)
{
    if (n == 1)
        SetPoint(2, {x, y});
}

void TMove::Draw(TLMDrawEngine& engine, bool)
{
    UseXor(engine);
    DrawRubberBand(engine, GetPoint(1), GetPoint(2), TPenStyle::psDash);
}

// --- TArrayRect --------------------------------------------------------------------------------------

const TFigureClass& TArrayRect::Class()
{
    static const TToolClass<TArrayRect> descriptor(
        QStringLiteral("TArrayRect"), [](TFigureHost& d, const TArrayRect& t) {
            d.ArrayRectSelection(t.CopiesAlongX() + 1, t.CopiesAlongY() + 1, t.GetPoint(2).X - t.GetPoint(1).X,
                                 t.GetPoint(3).Y - t.GetPoint(1).Y);
        });
    return descriptor;
}

int TArrayRect::CopiesAlongX() const
{
    return CopiesAlong(GetPoint(2).X - GetPoint(1).X, GetPoint(4).X - GetPoint(1).X);
}

int TArrayRect::CopiesAlongY() const
{
    return CopiesAlong(GetPoint(3).Y - GetPoint(1).Y, GetPoint(5).Y - GetPoint(1).Y);
}

bool TArrayRect::ClickStep(int n, double x, double y)
{
    MoveStep(n - 1, x, y);
    return n == 5;
}

void TArrayRect::MoveStep(int n, double x, double y)
{
    const TDoublePoint p{x, y};
    if (n == 1 || n == 2) {
        SetPoint(n + 1, p);
        SetPoint(n + 3, p);
    } else if (n == 3 || n == 4) {
        SetPoint(n + 1, p);
    }
}

void TArrayRect::Draw(TLMDrawEngine& engine, bool)
{
    UseXor(engine);
    const TDoublePoint base = GetPoint(1);
    DrawRubberBand(engine, base, {GetPoint(4).X, base.Y}, TPenStyle::psSolid);
    DrawRubberBand(engine, base, {base.X, GetPoint(5).Y}, TPenStyle::psSolid);
    const double dx = GetPoint(2).X - base.X;
    const double dy = GetPoint(3).Y - base.Y;
    const int columns = std::min(CopiesAlongX(), kMaxArrayCount);
    const int rows = std::min(CopiesAlongY(), kMaxArrayCount);
    for (int i = 1; i <= columns; ++i) {
        const double x = base.X + i * dx;
        DrawRubberBand(engine, {x, base.Y - kTickHalfLength}, {x, base.Y + kTickHalfLength}, TPenStyle::psSolid);
    }
    for (int i = 1; i <= rows; ++i) {
        const double y = base.Y + i * dy;
        DrawRubberBand(engine, {base.X - kTickHalfLength, y}, {base.X + kTickHalfLength, y}, TPenStyle::psSolid);
    }
}

} // namespace kredix
