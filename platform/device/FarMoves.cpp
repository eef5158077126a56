#include "platform/device/FarMoves.h"

#include <cmath>

namespace kredix {

bool IsFarMove(double reach, double unitsPerInch)
{
    return !(std::fabs(reach) <= kFarMoveLimitMm / kMillimetresPerInch * unitsPerInch);
}

} // namespace kredix
