#pragma once
// What each kind of operation computes, and the functions a formula calls by name. Every routine
// leaves a value that is not finite (NaN or an infinity) where the formula cannot be computed:
// a division or an integer DIV or MOD by zero, a logarithm or square root out of range, a
// negative base with a fractional exponent, an overflow, an integer operand out of the 64-bit
// range. The compiled formula reports such a value as an evaluation error.

#include "model/formula/TParserOperation.h"

namespace kredix {

// The routine of an operation kind.
TOperationRoutine RoutineOf(TOperationKind kind);

namespace formula {

double Tan(double x);
// Sine and cosine are 0 for an argument of 2^63 or more in magnitude.
double Sin(double x);
double Cos(double x);
double Sinh(double x);
double Cosh(double x);
double ArcTan(double x);
double Exp(double x);
double Ln(double x);
double Sqrt(double x);
double Abs(double x);
// 1 for x >= 0, else 0.
double Heav(double x);
// 1, 0 or -1 by the sign of x.
double Sign(double x);
// 0 for x = 0, else 1.
double Zero(double x);
// With t = x / (2/pi): (t - t rounded, halves to even) * 2pi.
double Ph(double x);
// The integer part of x times the next number of the formula random generator.
double Rnd(double x);
// The first when first >= second, else the second (Max); the other one (Min).
double Max(double first, double second);
double Min(double first, double second);

} // namespace formula
} // namespace kredix
