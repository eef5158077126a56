#pragma once
// The machine's own form of an instruction, made once when a program is loaded: operands are
// checked and labels turned into code indexes, so that executing needs no further checks.
// Internal to TBinProg.

#include "macro/machine/TBinProg.h"
#include "macro/machine/TInstructionSet.h"

#include <cstdint>

namespace kredix {

// What the machine executes. The first ones mirror the opcodes with checked operands.
enum TExec : std::uint16_t {
    xAdd, xSub, xMul, xDiv, xMod, xRDiv, xShl, xShr, xOr, xXor, xAnd,
    xGE, xEQ, xLE, xNE, xGT, xLT,
    xNot, xNeg, xInc, xDec,
    xJmp,      // A: target code index
    xJZ,       // A: register, B: target code index
    xLdc,      // A: register, B: constant
    xHalt,
    xCallHost, // A: result register, B: routine number, C: offset of the argument registers
    xSelfConst,
    xDynGet,   // A: variable, B: provider, C: destination register
    xDynSet,   // A: variable, B: provider, C: source register
    xSelfReg,
    xMov,
    xCall,     // A: target code index, C: routine frame of the target or -1
    xCallSite, // A: call site (a call with its argument moves, of a routine with a frame)
    xRet,
    xNewArray, // A: register, B: highest index
    xArrayPut, // A: element, B: value register, C: array register
    xFail,     // A: the error to raise (TFault)
};

// The errors an instruction may raise on its own.
enum TFault : std::int32_t {
    fInvalidOpcode,
    fUnknownUserFunction,
    fInvalidRegister,
    fInvalidLabel,
    fInvalidConstant,
    fInvalidProgramCounter,
    fInvalidArrayIndex,
    fStackOverflow,
    fInvalidObject,
};

struct TBinProg::TInstr {
    std::uint16_t Op = xFail;
    std::uint16_t Skip = 0; // carrier words that follow
    std::int32_t A = fInvalidOpcode;
    std::int32_t B = 0;
    std::int32_t C = 0;
};

// Which registers of a routine a call keeps for the caller (TBinProg::FFrameSets).
enum TSaveSet : std::uint8_t {
    ssTemporaries = 0,         // a call from code compiled after the routine's body
    ssTemporariesAndLocals = 1, // a call from code compiled before it, or an event method run nested
    ssWhole = 2,               // a call of a routine that is active: every register of it
    ssCount = 3,
};

// A call of a routine with a frame, together with the moves of its arguments before it and the
// moves of its variable parameters and result after it.
struct TBinProg::TCallSite {
    std::int32_t Frame = -1;
    std::int32_t PreStart = 0; // first argument move (the call itself when there is none)
    std::int32_t Call = 0;     // the call instruction
    std::int32_t Target = 0;   // the routine's entry
    std::int32_t PostEnd = 0;  // the instruction after the result move
    std::int32_t Moves = 0;    // offset of the moves in FSiteMoves: arguments, then results
    std::int32_t PreCount = 0;
    std::int32_t PostCount = 0;
    TSaveSet Idle = ssTemporaries; // what to keep when the routine is not active
};

} // namespace kredix
