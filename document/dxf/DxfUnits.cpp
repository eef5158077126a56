#include "document/dxf/DxfUnits.h"

namespace kredix {

namespace {

constexpr std::int32_t kInsUnitsInches = 1;
constexpr std::int32_t kInsUnitsFeet = 2;
// Metric units: millimetres, centimetres, metres and kilometres (4 to 7), then angstroms,
// nanometres, microns, decimetres, decametres, hectometres and gigametres (11 to 17).
constexpr std::int32_t kInsUnitsMillimetres = 4;
constexpr std::int32_t kInsUnitsKilometres = 7;
constexpr std::int32_t kInsUnitsAngstroms = 11;
constexpr std::int32_t kInsUnitsGigametres = 17;

bool IsMetric(std::int32_t insUnits)
{
    return (insUnits >= kInsUnitsMillimetres && insUnits <= kInsUnitsKilometres)
           || (insUnits >= kInsUnitsAngstroms && insUnits <= kInsUnitsGigametres);
}

} // namespace

std::optional<TDxfUnit> DxfUnitOfInsUnits(std::int32_t insUnits)
{
    switch (insUnits) {
    case kInsUnitsInches: return TDxfUnit::duInch;
    case kInsUnitsFeet: return TDxfUnit::duFoot;
    default: break;
    }
    if (IsMetric(insUnits))
        return TDxfUnit::duMillimetre;
    return std::nullopt;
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
