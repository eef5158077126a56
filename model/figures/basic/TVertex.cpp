#include "model/figures/basic/TVertex.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/patterns/TVector.h"

#include <cmath>

namespace kredix {

namespace {

class TVertexClass : public TFigureClassOf<TVertex> {
public:
    TVertexClass() : TFigureClassOf(QStringLiteral("TVertex")) {}
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        return TVertex::Create(nullptr, nullptr, 0, {x, y});
    }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        return TVertex::Create(layer, drawing, 1, temp.GetPoint(1));
    }
};

} // namespace

const TFigureClass& TVertex::Class()
{
    static const TVertexClass descriptor;
    return descriptor;
}

std::unique_ptr<TVertex> TVertex::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p)
{
    auto vertex = Make<TVertex>(layer, real, drawing);
    SetBothPoints(*vertex, 1, p);
    return vertex;
}

void TVertex::Initialize()
{
    SetPointCount(1);
}

void TVertex::Draw(TLMDrawEngine& engine, bool grayed)
{
    UseFigurePenMode(engine, *this);
    DrawShape(engine, grayed ? kGrayedColor : kColor);
}

// Four strokes through the point: horizontal, vertical and both diagonals.
void TVertex::DrawShape(TLMDrawEngine& engine, TColor color) const
{
    const TDoublePoint p = GetPoint(1);
    const double h = kHalfSize;
    const auto stroke = [&](double x1, double y1, double x2, double y2) {
        engine.DrawLineEnds({x1, y1}, {x2, y2}, TStroke{color, 1, TPenStyle::psSolid, TRowStyle::rsNone, nullptr});
    };
    stroke(p.X - h, p.Y, p.X + h, p.Y);
    stroke(p.X, p.Y - h, p.X, p.Y + h);
    stroke(p.X - h, p.Y - h, p.X + h, p.Y + h);
    stroke(p.X + h, p.Y - h, p.X - h, p.Y + h);
}

void TVertex::CreateHandles()
{
    AddHandle(THandleKind::hkMarker, THandleShape::hsPlus, kEditHandleColor, kHandleHalfSize, GetPoint(1).X,
              GetPoint(1).Y, 0);
}

bool TVertex::HitTest(double x, double y) const
{
    const TDoublePoint p = GetPoint(1);
    return std::abs(p.X - x) < kHalfSize && std::abs(p.Y - y) < kHalfSize;
}

void TVertex::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    const TDoublePoint p = GetPoint(1);
    maxX = p.X + kHalfSize;
    maxY = p.Y + kHalfSize;
    minX = p.X - kHalfSize;
    minY = p.Y - kHalfSize;
}

bool TVertex::ClickStep(int n, double, double)
{
    return n == 1;
}

std::unique_ptr<TFigure> TVertex::CreateGhost() const
{
    return Create(nullptr, nullptr, 0, GetPoint(1));
}

std::unique_ptr<TFigure> TVertex::Clone() const
{
    auto copy = Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1));
    copy->SetPoint(1, GetPoint(1));
    copy->SetAngle(GetAngle());
    return copy;
}

void TVertex::GetVectors(TVector& list, TDoublePoint origin) const
{
    list.AddObject(TVectorObject::CreatePoint(RelativeTo(GetPoint(1), origin)));
}

} // namespace kredix
