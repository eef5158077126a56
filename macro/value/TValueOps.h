#pragma once
// The operations of the register machine on values, and the conversions they share with the
// host routines.
//
// Rules (a conventional variant type):
// - Integers stay integers while the result fits 32 bits; otherwise the result is a double.
// - Booleans count as -1 (True) and 0 (False) in arithmetic; an empty value counts as 0 and as
//   an empty text; a text that holds a number counts as that number where a number is needed
//   (read with the process decimal separator); any other text is a conversion error.
// - "+" of two texts (or a text and an empty value) joins them.
// - Null in arithmetic gives Null; an ordering comparison with Null is False.
// - "=" and "<>" test the kind first (1 = 1.0 is False); "<", "<=", ">", ">=" compare numbers
//   by value and texts byte by byte.
// - "and", "or", "xor", "not" are logical on two Booleans and bitwise on integers.
// - Shift counts are taken modulo 32; "shr" shifts zeros in.
// - "div", "mod" and "/" by zero are errors.
// - Dates count as their day numbers in arithmetic and ordering. A date plus a number (either
//   way round) and a date minus a number are dates; a date minus a date, and every other operation
//   on a date, give numbers. "=" finds a date equal only to a date of the same day and time.
// - Objects and arrays take part in no arithmetic or ordering.
// Every failure throws EValueError.

#include "macro/value/TValue.h"

#include <cstdint>
#include <string>

namespace kredix::ValueOps {

// left := left <op> right
void Add(TValue& left, const TValue& right);
void Sub(TValue& left, const TValue& right);
void Mul(TValue& left, const TValue& right);
void IntDiv(TValue& left, const TValue& right);
void Mod(TValue& left, const TValue& right);
void RealDiv(TValue& left, const TValue& right);
void Shl(TValue& left, const TValue& right);
void Shr(TValue& left, const TValue& right);
void Or(TValue& left, const TValue& right);
void Xor(TValue& left, const TValue& right);
void And(TValue& left, const TValue& right);

// value := <op> value
void Not(TValue& value);
void Neg(TValue& value);

// The comparisons of the machine's comparison instructions.
bool Equal(const TValue& left, const TValue& right);
bool Less(const TValue& left, const TValue& right);
bool LessEqual(const TValue& left, const TValue& right);
bool Greater(const TValue& left, const TValue& right);
bool GreaterEqual(const TValue& left, const TValue& right);

// Whether a condition counts as False (False, a zero number, an empty or Null value).
bool IsFalse(const TValue& value);

// Conversions for host routines.
std::int32_t ToInteger(const TValue& value);
double ToDouble(const TValue& value);
bool ToBoolean(const TValue& value);
// The value as text: numbers in the general format with the process decimal separator,
// Booleans as "True"/"False", dates as "yyyy-mm-dd" followed by " hh:mm:ss" when they have a time
// of day (a date outside the years 1 to 9999 as its day number), empty and Null as an empty text.
std::string ToText(const TValue& value);

// A double in the general format with 15 significant digits ("3.5", "1E20", "-2.5E-7") and the
// given decimal separator.
std::string FormatGeneral(double value, char separator);

} // namespace kredix::ValueOps
