#include "model/figures/TFigureClass.h"

#include "model/figures/TFigure.h"
#include "model/figures/TFigureRegistry.h"

namespace kredix {

namespace {

// The registered classes whose ghosts stand for each shape kind.
QString GhostClassName(TShapeKind shapeKind)
{
    switch (shapeKind) {
    case TShapeKind::skTwoPoint: return QStringLiteral("TLine");
    case TShapeKind::skBox: return QStringLiteral("TRectangle");
    case TShapeKind::skCircle: return QStringLiteral("TCircle");
    default: return {};
    }
}

// Points 1 .. count, current and unrotated, at p.
void SetBothPoints(TFigure& figure, int count, TDoublePoint p)
{
    for (int i = 1; i <= count; ++i) {
        figure.SetBasePoint(i, p);
        figure.SetPoint(i, p);
    }
}

} // namespace

std::unique_ptr<TFigure> TFigureClass::Create(TLayer* layer, std::uint8_t real, TFigureHost* drawing) const
{
    std::unique_ptr<TFigure> figure = Construct(TFigureArgs(layer, real, drawing));
    figure->GetName();
    figure->Initialize();
    return figure;
}

bool TFigureClass::InheritsFrom(QStringView name) const
{
    for (const TFigureClass* c = this; c; c = c->ParentClass())
        if (c->ClassName() == name)
            return true;
    return false;
}

std::unique_ptr<TFigure> TFigureClass::CreateAt(double x, double y) const
{
    const TShapeKind kind = GetShapeKind();
    std::unique_ptr<TFigure> ghost = MakeShapeGhost(kind);
    if (!ghost)
        return nullptr;
    SetBothPoints(*ghost, ShapePointCount(kind), {x, y});
    return ghost;
}

std::unique_ptr<TFigure> TFigureClass::FinishCreate(TFigureHost*, TLayer*, TFigure&) const
{
    return nullptr;
}

int TFigureClass::ShapePointCount(TShapeKind shapeKind)
{
    switch (shapeKind) {
    case TShapeKind::skTwoPoint: return 2;
    case TShapeKind::skBox: return 4;
    default: return 1;
    }
}

std::unique_ptr<TFigure> TFigureClass::MakeShapeGhost(TShapeKind shapeKind)
{
    const QString name = GhostClassName(shapeKind);
    const TFigureClass* ghostClass = name.isEmpty() ? nullptr : FindFigureClass(name);
    if (!ghostClass)
        return nullptr;
    std::unique_ptr<TFigure> ghost = ghostClass->Create(nullptr, 0, nullptr);
    ghost->SetPenWidth(1);
    ghost->SetPenStyle(TPenStyle::psDash);
    ghost->SetPenColor(TFigure::kGhostPenColor);
    if (shapeKind != TShapeKind::skTwoPoint) {
        ghost->SetBrushStyle(TBrushStyle::bsClear);
        ghost->SetBrushColor(TFigure::kGhostBrushColor);
    }
    return ghost;
}

} // namespace kredix
