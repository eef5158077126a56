#include "document/dxf/DxfUnits.h"

namespace kredix {

namespace {

constexpr std::int32_t kInsUnitsInches = 1;
constexpr std::int32_t kInsUnitsFeet = 2;
constexpr std::int32_t kInsUnitsMillimetres = 4;

} // namespace

std::optional<TDxfUnit> DxfUnitOfInsUnits(std::int32_t insUnits)
{
    switch (insUnits) {
    case kInsUnitsInches: return TDxfUnit::duInch;
    case kInsUnitsFeet: return TDxfUnit::duFoot;
    case kInsUnitsMillimetres: return TDxfUnit::duMillimetre;
    default: return std::nullopt;
    }
}

double MillimetresPerDxfUnit(TDxfUnit unit)
{
    switch (unit) {
    case TDxfUnit::duInch: return 25.4;
    case TDxfUnit::duFoot: return 304.8;
    case TDxfUnit::duMillimetre: return 1.0;
    }
    return 1.0;
}

} // namespace kredix
