#include "model/figures/TFigureClass.h"

#include "model/figures/TFigure.h"
#include "model/figures/TFigureRegistry.h"

namespace kredix {

namespace {

// The registered classes whose ghosts stand for each shape kind.
QString GhostClassName(int shapeKind)
{
    switch (shapeKind) {
    case 1: return QStringLiteral("TLine");
    case 2: return QStringLiteral("TRectangle");
    case 3: return QStringLiteral("TCircle");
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
    const int kind = GetShapeKind();
    std::unique_ptr<TFigure> ghost = MakeShapeGhost(kind);
    if (!ghost)
        return nullptr;
    const TDoublePoint p{x, y};
    if (kind == 1)
        SetBothPoints(*ghost, 2, p);
    else if (kind == 2)
        SetBothPoints(*ghost, 4, p);
    else
        SetBothPoints(*ghost, 1, p);
    return ghost;
}

std::unique_ptr<TFigure> TFigureClass::FinishCreate(TFigureHost*, TLayer*, TFigure&) const
{
    return nullptr;
}

std::unique_ptr<TFigure> TFigureClass::MakeShapeGhost(int shapeKind)
{
    const QString name = GhostClassName(shapeKind);
    const TFigureClass* ghostClass = name.isEmpty() ? nullptr : FindFigureClass(name);
    if (!ghostClass)
        return nullptr;
    std::unique_ptr<TFigure> ghost = ghostClass->Create(nullptr, 0, nullptr);
    ghost->SetPenWidth(1);
    ghost->SetPenStyle(1);
    ghost->SetPenColor(TFigure::kGhostPenColor);
    if (shapeKind != 1) {
        ghost->SetBrushStyle(TFigure::kClearBrush);
        ghost->SetBrushColor(TFigure::kGhostBrushColor);
    }
    return ghost;
}

} // namespace kredix
