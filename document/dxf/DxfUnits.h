#pragma once
// The drawing unit of a DXF file, as its header's "$INSUNITS" names it. Only the imperial units
// and millimetres are taken at their word: writers leave their library's metric default (often
// metres) over millimetre numbers, and most leave "$MEASUREMENT" 0 over them too. Both imports
// decide the unit here, so that one file comes in at one size through either.

#include <cstdint>
#include <optional>

namespace kredix {

enum class TDxfUnit : std::uint8_t { duMillimetre, duInch, duFoot };

// The unit that an "$INSUNITS" value names: 1 inches, 2 feet, 4 millimetres; none for any other
// value (unitless, centimetres, metres and the rest).
std::optional<TDxfUnit> DxfUnitOfInsUnits(std::int32_t insUnits);

// The length of the unit in millimetres.
double MillimetresPerDxfUnit(TDxfUnit unit);

} // namespace kredix
