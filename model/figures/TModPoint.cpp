#include "model/figures/TModPoint.h"

#include "model/figures/TFigure.h"

#include <cmath>

namespace kredix {

TModPoint::TModPoint(TFigure* figure, THandleKind kind, THandleShape shape, TColor color, double size, double x,
                     double y, int pointIndex)
    : X(x), Y(y), Index(pointIndex), Kind(kind), Shape(shape), Figure(figure), Color(color), Size(size)
{}

bool TModPoint::HitTest(double x, double y, double tolerance) const
{
    return std::abs(x - X) <= tolerance && std::abs(y - Y) <= tolerance;
}

TFigure* TModPoint::GetFigure() const
{
    return Figure.Get();
}

} // namespace kredix
