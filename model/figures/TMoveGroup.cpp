#include "model/figures/TMoveGroup.h"

#include "model/figures/TFigure.h"

namespace kredix {

namespace {

const TMoveGroup*& CurrentGroup()
{
    static const TMoveGroup* current = nullptr;
    return current;
}

} // namespace

TMoveGroup::TMoveGroup(std::span<TFigure* const> figures) : FPrevious(CurrentGroup())
{
    for (const TFigure* figure : figures)
        if (figure)
            FHandles.insert(figure->GetHandle());
    CurrentGroup() = this;
}

TMoveGroup::~TMoveGroup()
{
    CurrentGroup() = FPrevious;
}

bool TMoveGroup::Contains(const TFigure& figure)
{
    const TMoveGroup* group = CurrentGroup();
    return group && group->FHandles.contains(figure.GetHandle());
}

void MoveFigures(std::span<TFigure* const> figures, double dx, double dy)
{
    const TMoveGroup group(figures);
    for (TFigure* figure : figures)
        if (figure)
            figure->Move(dx, dy);
}

} // namespace kredix
