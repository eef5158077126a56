#include "platform/device/FarMoves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kredix {

double FartherReach(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    return std::max(std::fabs(a), std::fabs(b));
}

bool IsFarMove(double reach, double unitsPerInch)
{
    return !(std::fabs(reach) <= kFarMoveLimitMm / kMillimetresPerInch * unitsPerInch);
}

} // namespace kredix
