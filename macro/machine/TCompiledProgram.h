#pragma once
// A compiled program in memory, as the compiler builds it and as the compiled-program stream
// carries it: the constant pool, the label table (code index per label number) and the code.
//
// Beside it the compiler describes each script routine's activation (TRoutineFrame): which
// registers hold its parameters, result, local variables and temporaries. The stream does not
// carry that description; the machine uses it to give every activation of a routine its own
// registers. (Registers are numbered once for the whole program and temporaries are released
// after each statement, so a routine's temporaries share numbers with registers of code compiled
// after it, and its locals with temporaries of code compiled before it.)

#include "macro/value/TValue.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

namespace kredix {

struct TProgItem {
    std::int32_t Opcode = 0;
    std::int32_t A = 0;
    std::int32_t B = 0;
    bool operator==(const TProgItem&) const = default;
};

struct TRegisterRange {
    std::int32_t First = 0;
    std::int32_t Count = 0;
};

struct TRoutineFrame {
    std::int32_t Label = -1;
    std::int32_t FirstParam = 0; // parameters are FirstParam to FirstParam + ParamCount - 1
    std::int32_t ParamCount = 0;
    std::int32_t ResultRegister = 0; // right after the parameters
    std::vector<bool> VarParams;     // one per parameter
    std::vector<TRegisterRange> Locals;
    TRegisterRange Temporaries;
};

struct TCompiledProgram {
    std::vector<TValue> Constants;
    std::vector<std::int32_t> Labels;
    std::vector<TProgItem> Code;
};

// The compiled-program stream: magic "KS1.0" (length byte 5), constant count and tagged
// constants (1 integer, 2 double, 3 text of up to 255 bytes with a length byte, 4 Boolean, 5 text
// with a 32-bit length for longer texts), label count and code indexes, instruction count and
// instructions as a, b, opcode. Integers are 32-bit little-endian.
//
// False when a constant is of a kind the stream cannot carry (nothing is then written).
bool WriteProgram(const TCompiledProgram& program, QByteArray& stream);

// Reads a stream; raises ECompilerError "Bad header", "Unknown reader type" or "Stream read
// error" (a stream that ends early or holds counts it cannot contain).
TCompiledProgram ReadProgram(QByteArrayView stream);

} // namespace kredix
