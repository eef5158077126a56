// Fusion of TBinProg: the compiler's usual short sequences (load two operands, operate, store or
// test) become one instruction at the head of the sequence. The fused instruction has exactly
// the effects of the sequence, in order; the instructions after the head stay as they were, so a
// jump into the middle still finds them. Only plain register, constant and jump instructions
// take part; calls, host calls and carrier words never do.

#include "macro/machine/TBinProg.h"

#include "macro/machine/TBinProgCode.h"

namespace kredix {

namespace {

bool IsBinary(std::uint8_t op)
{
    return op <= xLT;
}

// The machine's fast path of a fused run reads its operands before it writes any register: that
// needs the registers it writes to be distinct from each other and from the ones it reads.
bool Distinct(std::initializer_list<std::int32_t> registers)
{
    for (auto a = registers.begin(); a != registers.end(); ++a)
        for (auto b = a + 1; b != registers.end(); ++b)
            if (*a == *b)
                return false;
    return true;
}

// The fused operation of a shape and a tail (0 none, 1 mov, 2 jz); xFail when there is none.
TExec FusedOp(TExec noTail, int tail)
{
    switch (noTail) {
    case xFuseLK:
    case xFuseRR:
    case xFuseL:
    case xFuseKL:
    case xFuseRL: return TExec(noTail + tail);
    case xFuseNM: return tail == 1 ? xFuseNM : (tail == 2 ? xFuseNJ : xFail);
    default: return xFail;
    }
}

} // namespace

void TBinProg::Fuse()
{
    FFused = true;
    std::vector<std::uint8_t> carrier(std::size_t(FCodeCount) + 1, 0);
    for (std::int32_t i = 0; i < FCodeCount; ++i) {
        const TInstr& in = FCode[std::size_t(i)];
        const std::int32_t words =
            in.Op == xCallHost ? in.D : (in.Op == xDynGet || in.Op == xDynSet || in.Op == xArrayPut);
        for (std::int32_t w = 1; w <= words && i + w < FCodeCount; ++w)
            carrier[std::size_t(i + w)] = 1;
    }
    for (std::int32_t i = 0; i < FCodeCount; ++i)
        if (!carrier[std::size_t(i)] && !FuseBinary(i))
            FusePair(i);
}

// A binary operation with its operand loads before it and a store or test after it.
bool TBinProg::FuseBinary(std::int32_t index)
{
    const auto at = [&](std::int32_t k) -> const TInstr& {
        return FCode[std::size_t(std::min(index + k, FCodeCount))];
    };
    const TInstr& first = at(0);
    const TInstr& second = at(1);
    TInstr fused;
    TExec shape = xFail;
    std::int32_t opAt = 0;
    if (first.Op == xMov && second.Op == xLdc && IsBinary(at(2).Op) && at(2).A == first.A && at(2).B == second.A) {
        shape = xFuseLK;
        fused = Instr(xFuseLK, first.A, first.B, second.B, second.A);
        opAt = 2;
    } else if (first.Op == xMov && second.Op == xMov && IsBinary(at(2).Op) && at(2).A == first.A
               && at(2).B == second.A) {
        shape = xFuseRR;
        fused = Instr(xFuseRR, first.A, first.B, second.B, second.A);
        opAt = 2;
    } else if (first.Op == xLdc && second.Op == xMov && IsBinary(at(2).Op) && at(2).A == second.A
               && at(2).B == first.A) {
        shape = xFuseKL;
        fused = Instr(xFuseKL, second.A, second.B, first.B, first.A);
        opAt = 2;
    } else if (first.Op == xMov && second.Op == xMov && IsBinary(at(2).Op) && at(2).A == second.A
               && at(2).B == first.A) {
        shape = xFuseRL;
        fused = Instr(xFuseRL, second.A, second.B, first.B, first.A);
        opAt = 2;
    } else if (first.Op == xMov && IsBinary(second.Op) && second.A == first.A) {
        shape = xFuseL;
        fused = Instr(xFuseL, first.A, first.B, second.B);
        opAt = 1;
    } else if (IsBinary(first.Op)) {
        shape = xFuseNM;
        fused = Instr(xFuseNM, first.A, 0, first.B);
        opAt = 0;
    } else {
        return false;
    }
    fused.Sub = at(opAt).Op;
    const TInstr& tail = at(opAt + 1);
    int tailKind = 0;
    if (tail.Op == xMov && tail.B == fused.A) {
        tailKind = 1;
        fused.E = tail.A;
    } else if (tail.Op == xJZ && tail.A == fused.A) {
        tailKind = 2;
        fused.E = tail.B;
    }
    const TExec op = FusedOp(shape, tailKind);
    if (op == xFail || index + opAt + 1 + (tailKind != 0) > FCodeCount)
        return false;
    const bool loads = shape != xFuseL && shape != xFuseNM;
    const bool constantLoad = shape == xFuseLK || shape == xFuseKL;
    const bool distinct =
        shape == xFuseNM ? true
        : loads ? Distinct({fused.A, fused.D, fused.B}) && (constantLoad || Distinct({fused.A, fused.D, fused.C}))
                : Distinct({fused.A, fused.B}) && fused.C != fused.A;
    if (!distinct || (tailKind == 1 && (fused.E == fused.A || (loads && fused.E == fused.D))))
        return false;
    fused.Op = std::uint8_t(op);
    fused.Length = std::uint8_t(opAt + 1 + (tailKind != 0));
    FCode[std::size_t(index)] = fused;
    return true;
}

// Two instructions that go together: an increment and a jump (the end of a For loop), a
// constant or a variable copied through a temporary into a variable (an assignment).
bool TBinProg::FusePair(std::int32_t index)
{
    if (index + 1 >= FCodeCount)
        return false;
    const TInstr& first = FCode[std::size_t(index)];
    const TInstr& second = FCode[std::size_t(index) + 1];
    TInstr fused;
    if (first.Op == xInc && second.Op == xJmp && FuseForStep(index))
        return true;
    if (first.Op == xInc && second.Op == xJmp)
        fused = Instr(xIncJmp, first.A, second.A);
    else if (first.Op == xLdc && second.Op == xMov && second.B == first.A)
        fused = Instr(xLdcMov, first.A, first.B, second.A);
    else if (first.Op == xMov && second.Op == xMov && second.B == first.A)
        fused = Instr(xMovMov, first.A, first.B, second.A);
    else
        return false;
    fused.Length = 2;
    FCode[std::size_t(index)] = fused;
    return true;
}

// "inc v; jmp T" back to a loop test of v (a fused KLJ or RLJ run at T): one instruction for the
// increment and the test of the next pass.
bool TBinProg::FuseForStep(std::int32_t index)
{
    const TInstr& inc = FCode[std::size_t(index)];
    const std::int32_t target = FCode[std::size_t(index) + 1].A;
    const TInstr& test = FCode[std::size_t(target)];
    if ((test.Op != xFuseKLJ && test.Op != xFuseRLJ) || test.B != inc.A || target >= index)
        return false;
    TInstr fused = test;
    fused.Op = std::uint8_t(test.Op == xFuseKLJ ? xForStepK : xForStepR);
    fused.F = target + test.Length;
    fused.Length = 2;
    FCode[std::size_t(index)] = fused;
    return true;
}

} // namespace kredix
