#pragma once
// The drawing unit of a DXF file, as its header's "$INSUNITS" names it. Inches and feet are taken
// at their word; every metric unit reads as millimetres, since writers leave their library's
// metric default (often metres) over millimetre numbers, and most leave "$MEASUREMENT" 0 over them
// too. Both imports decide the unit here, so that one file comes in at one size through either.

#include <cstdint>
#include <optional>

namespace kredix {

enum class TDxfUnit : std::uint8_t { duMillimetre, duInch, duFoot };

// The unit that an "$INSUNITS" value names: 1 inches, 2 feet, millimetres for a metric unit (4 to 7
// and 11 to 17); none for any other value (unitless, miles, yards, mils and the astronomical ones).
std::optional<TDxfUnit> DxfUnitOfInsUnits(std::int32_t insUnits);

// The length of the unit in millimetres.
double MillimetresPerDxfUnit(TDxfUnit unit);

} // namespace kredix
