// Operations and functions of compiled formulas. A routine that combines several steps computes
// them in extended precision (long double) and rounds its result to double once; a routine of one
// arithmetic step or one library function computes in double, which rounds that step once.

#include "model/formula/ParserRoutines.h"

#include "model/formula/FormulaRandom.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kredix {

namespace {

constexpr double kNotComputable = std::numeric_limits<double>::quiet_NaN();
constexpr long double kPiExtended = 3.141592653589793238462643383279502884L;
// 2^63: the first magnitude that no 64-bit integer holds, and where the processor's sine and
// cosine give up.
constexpr double kTwoTo63 = 9223372036854775808.0;

// x truncated towards zero into a 64-bit integer; false when it does not fit (NaN included).
bool TruncToInt64(double x, std::int64_t& result)
{
    // The whole part fits exactly when -2^63 <= x < 2^63 (NaN fails both tests).
    if (!(x >= -kTwoTo63 && x < kTwoTo63))
        return false;
    result = static_cast<std::int64_t>(x);
    return true;
}

void Nothing(const TParserOperation&) {}

void Negate(const TParserOperation& op)
{
    *op.Result = -*op.Left;
}

void Add(const TParserOperation& op)
{
    *op.Result = *op.Left + *op.Right;
}

void Subtract(const TParserOperation& op)
{
    *op.Result = *op.Left - *op.Right;
}

void Multiply(const TParserOperation& op)
{
    *op.Result = *op.Left * *op.Right;
}

void Divide(const TParserOperation& op)
{
    *op.Result = *op.Left / *op.Right;
}

// The remainder takes the sign of the left operand.
void Mod(const TParserOperation& op)
{
    std::int64_t left = 0;
    std::int64_t right = 0;
    if (!TruncToInt64(*op.Left, left) || !TruncToInt64(*op.Right, right) || right == 0)
        *op.Result = kNotComputable;
    else
        *op.Result = right == -1 ? 0.0 : static_cast<double>(left % right);
}

void Div(const TParserOperation& op)
{
    std::int64_t left = 0;
    std::int64_t right = 0;
    if (!TruncToInt64(*op.Left, left) || !TruncToInt64(*op.Right, right) || right == 0)
        *op.Result = kNotComputable;
    else if (right == -1)
        *op.Result = static_cast<double>(-static_cast<long double>(left));
    else
        *op.Result = static_cast<double>(left / right);
}

// Left to the whole power Right by repeated squaring; a negative power gives the reciprocal.
void IntPower(const TParserOperation& op)
{
    std::int64_t exponent = 0;
    if (!TruncToInt64(*op.Right, exponent)) {
        *op.Result = kNotComputable;
        return;
    }
    const bool reciprocal = exponent < 0;
    std::uint64_t n = reciprocal ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    long double base = *op.Left;
    long double result = 1.0L;
    while (n != 0) {
        if (n & 1)
            result *= base;
        base *= base;
        n >>= 1;
    }
    *op.Result = static_cast<double>(reciprocal ? 1.0L / result : result);
}

void Power(const TParserOperation& op)
{
    const double exponent = *op.Right;
    *op.Result = exponent == 0.0 ? 1.0 : static_cast<double>(std::pow(static_cast<long double>(*op.Left), exponent));
}

void Square(const TParserOperation& op)
{
    *op.Result = *op.Left * *op.Left;
}

void Cube(const TParserOperation& op)
{
    const long double x = *op.Left;
    *op.Result = static_cast<double>(x * (x * x));
}

void FourthPower(const TParserOperation& op)
{
    const long double x = *op.Left;
    *op.Result = static_cast<double>((x * x) * (x * x));
}

void Function(const TParserOperation& op)
{
    *op.Result = op.Function(*op.Left);
}

void Function2(const TParserOperation& op)
{
    *op.Result = op.Function2(*op.Left, *op.Right);
}

} // namespace

TOperationRoutine RoutineOf(TOperationKind kind)
{
    switch (kind) {
    case TOperationKind::okPlaceholder: return Nothing;
    case TOperationKind::okNegate: return Negate;
    case TOperationKind::okAdd: return Add;
    case TOperationKind::okSubtract: return Subtract;
    case TOperationKind::okMultiply: return Multiply;
    case TOperationKind::okDivide: return Divide;
    case TOperationKind::okMod: return Mod;
    case TOperationKind::okDiv: return Div;
    case TOperationKind::okIntPower: return IntPower;
    case TOperationKind::okPower: return Power;
    case TOperationKind::okSquare: return Square;
    case TOperationKind::okCube: return Cube;
    case TOperationKind::okFourthPower: return FourthPower;
    case TOperationKind::okFunction: return Function;
    case TOperationKind::okFunction2: return Function2;
    }
    return Nothing;
}

namespace formula {

double Tan(double x)
{
    return std::tan(x);
}

double Sin(double x)
{
    return std::fabs(x) >= kTwoTo63 ? 0.0 : std::sin(x);
}

double Cos(double x)
{
    return std::fabs(x) >= kTwoTo63 ? 0.0 : std::cos(x);
}

double Sinh(double x)
{
    const long double e = x;
    return static_cast<double>((std::exp(e) - std::exp(-e)) / 2.0L);
}

double Cosh(double x)
{
    const long double e = x;
    return static_cast<double>((std::exp(e) + std::exp(-e)) / 2.0L);
}

double ArcTan(double x)
{
    return std::atan(x);
}

double Exp(double x)
{
    return std::exp(x);
}

double Ln(double x)
{
    return std::log(x);
}

double Sqrt(double x)
{
    return std::sqrt(x);
}

double Abs(double x)
{
    return std::fabs(x);
}

double Heav(double x)
{
    return x >= 0.0 ? 1.0 : 0.0;
}

double Sign(double x)
{
    if (x > 0.0)
        return 1.0;
    return x < 0.0 ? -1.0 : 0.0;
}

double Zero(double x)
{
    return x == 0.0 ? 0.0 : 1.0;
}

double Ph(double x)
{
    const long double t = x / (2.0L / kPiExtended);
    return static_cast<double>((t - std::nearbyint(t)) * 2.0L * kPiExtended);
}

double Rnd(double x)
{
    std::int64_t whole = 0;
    if (!TruncToInt64(x, whole))
        return kNotComputable;
    return static_cast<double>(whole) * NextFormulaRandom();
}

double Max(double first, double second)
{
    return first >= second ? first : second;
}

double Min(double first, double second)
{
    return first >= second ? second : first;
}

} // namespace formula
} // namespace kredix
