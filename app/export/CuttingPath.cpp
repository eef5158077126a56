#include "app/export/CuttingPath.h"

#include "model/geometry/Geometry.h"

namespace kdraw {

using namespace kredix;

namespace {

// Where the overlap of a closed outline ends: C past the middle of the first side, or its
// second point when that side is not longer than C.
TDoublePoint OverlapEnd(const TDoublePointArr& p, double c)
{
    const TDoublePoint middle = MidPoint(p[0], p[1]);
    return PointDistance(p[0], p[1]) > c ? PointBeyond(p[0], middle, c) : p[1];
}

void AddCorner(TDoublePointArr& out, TDoublePoint before, TDoublePoint corner, TDoublePoint after, double a)
{
    out.push_back(PointBeyond(before, corner, a));
    out.push_back(PointAlong(corner, after, a));
}

} // namespace

TDoublePointArr CuttingPathPoints(const TDoublePointArr& p, bool closed, const TCuttingOptions& options)
{
    TDoublePointArr out;
    const std::size_t n = p.size();
    if (n == 0)
        return out;
    const bool closing = options.Close && closed && n >= 2;
    const double a = options.AngleValue;
    out.push_back(closing ? MidPoint(p[0], p[1]) : p[0]);
    for (std::size_t k = 1; k + 1 < n; ++k) {
        if (options.Angle)
            AddCorner(out, p[k - 1], p[k], p[k + 1], a);
        else
            out.push_back(p[k]);
    }
    if (!closing) {
        out.push_back(p[n - 1]);
        return out;
    }
    if (options.Angle)
        AddCorner(out, p[n - 2], p[n - 1], p[1], a);
    else
        out.push_back(p[n - 1]);
    if (options.Angle)
        out.push_back(out.back());
    out.push_back(OverlapEnd(p, options.CloseValue));
    return out;
}

} // namespace kdraw
