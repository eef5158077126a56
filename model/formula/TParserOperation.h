#pragma once
// One operation of a compiled formula: it reads one or two double cells and writes its result
// cell. The cells are a variable's own (owned by the variable's owner), a number literal's or
// another operation's result (both owned by the compiled formula).

#include <cstdint>

namespace kredix {

enum class TOperationKind : std::uint8_t {
    okPlaceholder = 0, // the whole formula is one variable or one number: nothing is computed
    okNegate = 2,
    okAdd = 3,
    okSubtract = 4,
    okMultiply = 5,
    okDivide = 6,
    okMod = 7,
    okDiv = 8,
    okIntPower = 9, // an integral constant exponent other than 2, 3 and 4
    okPower = 10,
    okSquare = 11,
    okCube = 12,
    okFourthPower = 13,
    okFunction = 14,
    okFunction2 = 15,
};

// A function of one or two arguments that a formula may call by name.
using TParserFunction = double (*)(double);
using TParserFunction2 = double (*)(double, double);

struct TParserOperation;
// Computes the operation: reads Left (and Right), writes Result.
using TOperationRoutine = void (*)(const TParserOperation&);

struct TParserOperation {
    const double* Left = nullptr;
    const double* Right = nullptr; // not read by the one-operand kinds
    double* Result = nullptr;
    TOperationRoutine Routine = nullptr;
    TOperationKind Kind = TOperationKind::okPlaceholder;
    TParserFunction Function = nullptr;   // okFunction
    TParserFunction2 Function2 = nullptr; // okFunction2
};

} // namespace kredix
