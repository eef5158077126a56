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
    xAdd,
    xSub,
    xMul,
    xDiv,
    xMod,
    xRDiv,
    xShl,
    xShr,
    xOr,
    xXor,
    xAnd,
    xGE,
    xEQ,
    xLE,
    xNE,
    xGT,
    xLT,
    xNot,
    xNeg,
    xInc,
    xDec,
    xJmp, // A: target code index
    xJZ,  // A: register, B: target code index
    xLdc, // A: register, B: constant
    xHalt,
    xCallHost, // A: result register, B: routine number, C: offset of the argument registers
    xSelfConst,
    xDynGet, // A: variable, B: provider, C: destination register
    xDynSet, // A: variable, B: provider, C: source register
    xSelfReg,
    xMov,
    xCall,     // A: target code index, C: routine frame of the target or -1
    xCallSite, // A: call site (a call with its argument moves, of a routine with a frame)
    xRet,
    xNewArray, // A: register, B: highest index
    xArrayPut, // A: element, B: value register, C: array register
    xFail,     // A: the error to raise (TFault)
    // Fused instructions: one dispatch for a short run of the compiler's usual sequences, with
    // exactly their effects in their order (TBinProg_Fuse.cpp). Sub is the binary operation,
    // Length the instructions covered; the covered ones stay in place after the head, so a jump
    // into the middle of a run executes them one by one. Shapes, t := A:
    //   LK:  mov t, B; ldc D, C; op t, D        RR:  mov t, B; mov D, C; op t, D
    //   L:   mov t, B; op t, C                  KL:  ldc D, C; mov t, B; op t, D
    //   RL:  mov D, C; mov t, B; op t, D        N:   op t, C
    // and tails: none, "mov E, t" (M), "jz t, E" (J).
    xFuseLK,
    xFuseLKM,
    xFuseLKJ,
    xFuseRR,
    xFuseRRM,
    xFuseRRJ,
    xFuseL,
    xFuseLM,
    xFuseLJ,
    xFuseKL,
    xFuseKLM,
    xFuseKLJ,
    xFuseRL,
    xFuseRLM,
    xFuseRLJ,
    xFuseNM,
    xFuseNJ,
    xIncJmp, // inc A; jmp B (target)
    xLdcMov, // ldc A, B; mov C, A
    xMovMov, // mov A, B; mov C, A
    // The end of a For loop: "inc A; jmp T" where T holds the loop's test, a KLJ (ForStepK) or
    // RLJ (ForStepR) run of the same variable: B, C, D, E and Sub are the test's, F is the code
    // index after the test (the body).
    xForStepK,
    xForStepR,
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

struct alignas(32) TBinProg::TInstr {
    std::uint8_t Op = xFail;
    std::uint8_t Sub = 0;    // fused: the binary operation (an xAdd to xLT)
    std::uint8_t Length = 1; // fused: the instructions covered
    std::uint8_t Pad = 0;
    std::int32_t A = fInvalidOpcode;
    std::int32_t B = 0;
    std::int32_t C = 0;
    std::int32_t D = 0; // host call: carrier words that follow
    std::int32_t E = 0;
    std::int32_t F = 0;
};

// Which registers of a routine a call keeps for the caller (TBinProg::FFrameSets).
enum TSaveSet : std::uint8_t {
    ssTemporaries = 0,          // a call from code compiled after the routine's body
    ssTemporariesAndLocals = 1, // a call from code compiled before it, or an event method run nested
    ssWhole = 2,                // a call of a routine that is active: every register of it
    ssCount = 3,
};

inline TBinProg::TInstr Instr(TExec op, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0, std::int32_t d = 0)
{
    TBinProg::TInstr in;
    in.Op = std::uint8_t(op);
    in.A = a;
    in.B = b;
    in.C = c;
    in.D = d;
    return in;
}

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
