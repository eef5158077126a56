#include "model/figures/basic/TPlSegment.h"

#include "model/geometry/Geometry.h"

namespace kredix {

void TPlSegment::Move(double dx, double dy)
{
    Ctrl1 = OffsetPoint(Ctrl1, dx, dy);
    Ctrl2 = OffsetPoint(Ctrl2, dx, dy);
}

void TPlSegment::Rotate(TDoublePoint centre, double angle)
{
    Ctrl1 = RotatePoint(centre, Ctrl1, angle);
    Ctrl2 = RotatePoint(centre, Ctrl2, angle);
}

void TPlSegment::Scale(TDoublePoint centre, double sx, double sy)
{
    Ctrl1 = ScalePoint(centre, Ctrl1, sx, sy);
    Ctrl2 = ScalePoint(centre, Ctrl2, sx, sy);
}

void TPlSegment::Mirror(TDoublePoint a, TDoublePoint b)
{
    Ctrl1 = MirrorPoint(Ctrl1, a, b);
    Ctrl2 = MirrorPoint(Ctrl2, a, b);
    Inverted = Inverted ? 0 : 1;
}

} // namespace kredix
