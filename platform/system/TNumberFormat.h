#pragma once
// Numbers shown to the user (formatted labels, the macro host routines' number texts) with the
// process-wide decimal separator (TDecimalSeparator). File formats never use these: they write
// their numbers with ".". Stateless; independent of the process locale.

#include <QString>

namespace kredix {

// value in fixed notation with exactly decimals digits after the separator; a value exactly
// half-way between two such numbers goes to the even one (2.25 -> "2.2" with one digit).
QString FormatFixed(double value, int decimals);
// value in its shortest decimal form with at most 15 significant digits: no trailing zeros and
// no separator for whole numbers; an exponent ("1E20") only where the plain form would need more
// than 15 digits.
QString FormatGeneral(double value);

} // namespace kredix
