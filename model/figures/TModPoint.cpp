#include "model/figures/TModPoint.h"

#include "model/figures/TFigure.h"

#include <cmath>

namespace kredix {

TModPoint::TModPoint(TFigure* figure, THandleKind kind, THandleShape shape, TColor color, double size, double x,
                     double y, int pointIndex)
    : X(x)
    , Y(y)
    , Index(pointIndex)
    , Kind(kind)
    , Shape(shape)
    , Figure(figure)
    , Color(color)
    , Size(size)
    , FHandle(HandleTable().Add(this))
{}

TModPoint::~TModPoint()
{
    HandleTable().Remove(FHandle);
}

THandleTable<TModPoint>& TModPoint::HandleTable()
{
    static THandleTable<TModPoint> table;
    return table;
}

TModPoint* TModPoint::FromHandle(THandle handle)
{
    return HandleTable().Find(handle);
}

bool TModPoint::HitTest(double x, double y, double tolerance) const
{
    return std::abs(x - X) <= tolerance && std::abs(y - Y) <= tolerance;
}

TFigure* TModPoint::GetFigure() const
{
    return Figure.Get();
}

} // namespace kredix
