#pragma once
// The instruction set of the register machine. One instruction is three 32-bit words: opcode,
// a and b. R is the register array (1000 registers), K the constant pool, L the label table
// (code index per label number), PC the program counter (already past the instruction).
//
// Some instructions take further operands from the words that follow them (carrier words); the
// machine reads those and moves the program counter past them. The compiler, the machine, the
// disassembler and the compiled-program checks all take operand kinds and carrier words from
// the one table below.

#include <cstdint>
#include <string_view>

namespace kredix {

enum TOpcode : std::int32_t {
    opAdd = 0,        // R[a] := R[a] + R[b]   (numbers add, texts join)
    opSub = 1,        // R[a] := R[a] - R[b]
    opMul = 2,        // R[a] := R[a] * R[b]
    opDiv = 3,        // R[a] := R[a] div R[b]
    opMod = 4,        // R[a] := R[a] mod R[b]
    opRDiv = 5,       // R[a] := R[a] / R[b]   (real division)
    opShl = 6,        // R[a] := R[a] shl R[b]
    opShr = 7,        // R[a] := R[a] shr R[b]
    opNot = 8,        // R[a] := not R[a]
    opOr = 9,         // R[a] := R[a] or R[b]
    opXor = 10,       // R[a] := R[a] xor R[b]
    opAnd = 11,       // R[a] := R[a] and R[b]
    opGE = 12,        // R[a] := R[a] >= R[b]
    opEQ = 13,        // R[a] := R[a] = R[b]   (same kind and equal)
    opLE = 14,        // R[a] := R[a] <= R[b]
    opNE = 15,        // R[a] := R[a] <> R[b]
    opGT = 16,        // R[a] := R[a] > R[b]
    opLT = 17,        // R[a] := R[a] < R[b]
    opNeg = 18,       // R[a] := -R[a]
    opJmp = 19,       // PC := L[a]
    opJZ = 20,        // if R[a] counts as False: PC := L[b]
    opLdc = 23,       // R[a] := K[b]
    opHalt = 26,      // stop
    opInc = 29,       // R[a] := R[a] + 1
    opDec = 30,       // R[a] := R[a] - 1
    opCarry = 34,     // carrier word: a is a register operand of the instruction before it
    opCallHost = 42,  // R[a] := host routine b (current object, arguments from the carrier words)
    opSelfConst = 44, // current object := host object a
    opDynGet = 45,    // R[carrier.a] := variable a of dynamic-variable provider b
    opDynSet = 46,    // variable a of provider b := R[carrier.a]
    opSelfReg = 47,   // current object := the object R[a] refers to
    opMov = 48,       // R[a] := R[b]
    opCall = 49,      // push PC; PC := L[a]
    opRet = 50,       // pop PC; stop when nothing is left to pop for this run
    opNewArray = 51,  // R[a] := array of elements 0 to b, all empty
    opArrayPut = 52,  // element a of the array in R[carrier.a] := R[b]
};

// What an operand field holds.
enum class TOperand : std::uint8_t {
    None,     // 0
    Register, // register number, 0 to 999
    Label,    // label number
    Constant, // constant number
    Routine,  // host routine number
    Provider, // dynamic-variable provider number
    Variable, // variable number of a provider
    Object,   // host object handle
    Count,    // a count or element index
};

// The words that follow an instruction.
enum class TCarrier : std::uint8_t {
    None,      // no carrier word
    Register,  // one word whose a is a register
    ArrayReg,  // one word whose a is the array register
    Arguments, // ceil(n / 3) words holding n argument registers (n: the routine's parameters)
};

struct TOpcodeInfo {
    std::string_view Name; // empty for a number that is no opcode
    TOperand A;
    TOperand B;
    TCarrier Carrier;
};

inline constexpr std::int32_t OpcodeLimit = 53;

// The table entry of an opcode; an entry with an empty name for every number that is none.
const TOpcodeInfo& OpcodeInfo(std::int32_t opcode);

// Number of carrier words for a host routine of paramCount parameters.
constexpr std::int32_t ArgumentWords(std::int32_t paramCount)
{
    return (paramCount + 2) / 3;
}

} // namespace kredix
