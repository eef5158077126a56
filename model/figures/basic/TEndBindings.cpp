#include "model/figures/basic/TEndBindings.h"

#include "model/geometry/Geometry.h"

namespace kredix {

void TEndBindings::Bind(TFigure& owner, TEnd end, TFigure* figure)
{
    TFigureRef& ref = Ref(end);
    if (ref == TFigureRef(figure))
        return;
    if (TFigure* previous = ref.Get())
        previous->RemoveBoundLine(owner);
    ref = figure;
    if (figure)
        figure->AddBoundLine(owner);
}

void TEndBindings::ReleaseAll(TFigure& owner)
{
    Bind(owner, TEnd::Start, nullptr);
    Bind(owner, TEnd::End, nullptr);
}

void TEndBindings::ForgetFigure(const TFigure& figure)
{
    if (FStart.Is(&figure))
        FStart = {};
    if (FEnd.Is(&figure))
        FEnd = {};
}

void TEndBindings::ShiftEnd(TFigure& owner, int index, double dx, double dy)
{
    owner.SetPoint(index, OffsetPoint(owner.GetPoint(index), dx, dy));
    owner.SetBasePoint(index, OffsetPoint(owner.GetBasePoint(index), dx, dy));
    owner.FreeRegion();
    owner.SetChanged(true);
}

} // namespace kredix
