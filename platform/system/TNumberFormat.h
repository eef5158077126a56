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
// value rounded to `precision` significant digits (1 to 15), trailing zeros and a bare separator
// dropped. Fixed notation while the rounded value lies in [0.0001, 10^precision), scientific
// otherwise, its exponent without a plus sign and with at least `exponentDigits` digits
// (precision 5, 2 digits: 123456.7 -> "1.2346E05", 0.00001234 -> "1.234E-05").
QString FormatGeneralDigits(double value, int precision, int exponentDigits);

} // namespace kredix
