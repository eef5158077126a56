// Execution of TBinProg: the instruction loop and the host calls.

#include "macro/machine/TBinProg.h"

#include "macro/machine/TBinProgCode.h"
#include "macro/machine/TRunWatch.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/value/TValueOps.h"

#include <QObject>

#include <iterator>
#include <new>

namespace kredix {

namespace {

// The argument values of one host call, made in place on the stack: count empty values, freed
// when the call ends, however it ends.
class THostArguments {
public:
    explicit THostArguments(std::size_t count) : FCount(count)
    {
        for (std::size_t i = 0; i < count; ++i)
            new (&FStorage[i * sizeof(TValue)]) TValue();
    }
    ~THostArguments()
    {
        for (std::size_t i = 0; i < FCount; ++i)
            (*this)[i].~TValue();
    }
    THostArguments(const THostArguments&) = delete;
    THostArguments& operator=(const THostArguments&) = delete;

    TValue& operator[](std::size_t index)
    {
        return *std::launder(reinterpret_cast<TValue*>(&FStorage[index * sizeof(TValue)]));
    }
    TScriptArgs Span() { return TScriptArgs(&(*this)[0], FCount); }

private:
    alignas(TValue) unsigned char FStorage[sizeof(TValue) * (TScriptRegistry::MaxHostParams + 1)];
    std::size_t FCount;
};

[[gnu::always_inline]] inline bool BothIntegers(const TValue& a, const TValue& b)
{
    return a.Kind() == TValueKind::vkInteger && b.Kind() == TValueKind::vkInteger;
}

[[gnu::always_inline]] inline bool ConditionIsFalse(const TValue& v)
{
    if (v.Kind() == TValueKind::vkBoolean)
        return !v.BoolValue();
    if (v.Kind() == TValueKind::vkInteger)
        return v.IntValue() == 0;
    return ValueOps::IsFalse(v);
}

void SlowBinary(std::uint8_t op, TValue& left, const TValue& right)
{
    switch (op) {
    case xAdd: ValueOps::Add(left, right); return;
    case xSub: ValueOps::Sub(left, right); return;
    case xMul: ValueOps::Mul(left, right); return;
    case xDiv: ValueOps::IntDiv(left, right); return;
    case xMod: ValueOps::Mod(left, right); return;
    case xRDiv: ValueOps::RealDiv(left, right); return;
    case xShl: ValueOps::Shl(left, right); return;
    case xShr: ValueOps::Shr(left, right); return;
    case xOr: ValueOps::Or(left, right); return;
    case xXor: ValueOps::Xor(left, right); return;
    case xAnd: ValueOps::And(left, right); return;
    case xGE: left.SetBoolean(ValueOps::GreaterEqual(left, right)); return;
    case xEQ: left.SetBoolean(ValueOps::Equal(left, right)); return;
    case xLE: left.SetBoolean(ValueOps::LessEqual(left, right)); return;
    case xNE: left.SetBoolean(!ValueOps::Equal(left, right)); return;
    case xGT: left.SetBoolean(ValueOps::Greater(left, right)); return;
    case xLT: left.SetBoolean(ValueOps::Less(left, right)); return;
    default: return;
    }
}

// left := left <op> right for the binary instructions, integers without a call.
[[gnu::always_inline]] inline void Binary(std::uint8_t op, TValue& left, const TValue& right)
{
    if (BothIntegers(left, right)) {
        const std::int32_t a = left.IntValue();
        const std::int32_t b = right.IntValue();
        std::int32_t r = 0;
        switch (op) {
        case xAdd:
            if (__builtin_add_overflow(a, b, &r))
                break;
            left.SetInteger(r);
            return;
        case xSub:
            if (__builtin_sub_overflow(a, b, &r))
                break;
            left.SetInteger(r);
            return;
        case xMul:
            if (__builtin_mul_overflow(a, b, &r))
                break;
            left.SetInteger(r);
            return;
        case xGE: left.SetBoolean(a >= b); return;
        case xEQ: left.SetBoolean(a == b); return;
        case xLE: left.SetBoolean(a <= b); return;
        case xNE: left.SetBoolean(a != b); return;
        case xGT: left.SetBoolean(a > b); return;
        case xLT: left.SetBoolean(a < b); return;
        default: break;
        }
    }
    SlowBinary(op, left, right);
}

[[gnu::always_inline]] inline void Increment(TValue& value)
{
    std::int32_t next = 0;
    if (value.Kind() == TValueKind::vkInteger && !__builtin_add_overflow(value.IntValue(), 1, &next))
        value.OverwriteScalar(TValueKind::vkInteger, next);
    else
        ValueOps::Add(value, TValue::Integer(1));
}

// The integer or Boolean result of a binary operation on two integers, when it has one without
// leaving 32 bits; false for every other case (the general path then does the work).
[[gnu::always_inline]] inline bool IntegerResult(std::uint8_t op, std::int32_t a, std::int32_t b, TValueKind& kind,
                                                 std::int64_t& value)
{
    std::int32_t r = 0;
    kind = TValueKind::vkBoolean;
    switch (op) {
    case xAdd:
        kind = TValueKind::vkInteger;
        value = r;
        return !__builtin_add_overflow(a, b, &r) && ((value = r), true);
    case xSub: kind = TValueKind::vkInteger; return !__builtin_sub_overflow(a, b, &r) && ((value = r), true);
    case xMul: kind = TValueKind::vkInteger; return !__builtin_mul_overflow(a, b, &r) && ((value = r), true);
    case xGE: value = a >= b; return true;
    case xEQ: value = a == b; return true;
    case xLE: value = a <= b; return true;
    case xNE: value = a != b; return true;
    case xGT: value = a > b; return true;
    case xLT: value = a < b; return true;
    default: return false;
    }
}

// The fast path of a fused run: both operands integers, no written register holding a text or an
// array. The operands are read before anything is written (the fusion keeps the registers apart
// where that matters), then the writes come in the order of the instructions: the loaded
// operand (D, when Loaded), the result (A), the tail's copy (E, when Tail). False: nothing was
// written.
template <bool Loaded, bool Tail>
[[gnu::always_inline]] inline bool FastFused(const TBinProg::TInstr& in, TValue* R, const TValue& left,
                                             const TValue& right)
{
    TValueKind kind;
    std::int64_t value = 0;
    if (!BothIntegers(left, right) || R[in.A].IsHeap() || (Loaded && R[in.D].IsHeap()) || (Tail && R[in.E].IsHeap())
        || !IntegerResult(in.Sub, left.IntValue(), right.IntValue(), kind, value))
        return false;
    if (Loaded)
        R[in.D].OverwriteScalar(TValueKind::vkInteger, right.IntValue());
    R[in.A].OverwriteScalar(kind, value);
    if (Tail)
        R[in.E].OverwriteScalar(kind, value);
    return true;
}

// The operand loads of the fused runs, in the order of the instructions they stand for.
[[gnu::always_inline]] inline void LoadLK(const TBinProg::TInstr& in, TValue* R, const TValue* K)
{
    R[in.A] = R[in.B];
    R[in.D] = K[in.C];
}

[[gnu::always_inline]] inline void LoadRR(const TBinProg::TInstr& in, TValue* R)
{
    R[in.A] = R[in.B];
    R[in.D] = R[in.C];
}

[[gnu::always_inline]] inline void LoadRL(const TBinProg::TInstr& in, TValue* R)
{
    R[in.D] = R[in.C];
    R[in.A] = R[in.B];
}

[[gnu::always_inline]] inline void LoadKL(const TBinProg::TInstr& in, TValue* R, const TValue* K)
{
    R[in.D] = K[in.C];
    R[in.A] = R[in.B];
}

} // namespace

void TBinProg::RunFrom(std::int32_t codeIndex)
{
    if (codeIndex < 0 || codeIndex > FCodeCount)
        Fail(fInvalidProgramCounter);
    const std::size_t stackBase = FStack.size();
    // A routine run as an event method is one activation of it; run while another run waits in
    // a host routine, it keeps that run's registers it shares numbers with.
    const std::int32_t frame = FEntryFrame[std::size_t(codeIndex)];
    const std::int32_t saveBase = frame >= 0 && FRunDepth > 0 ? SaveFrame(frame, ssTemporariesAndLocals) : -1;
    auto leave = [&] {
        --FRunDepth;
        if (frame >= 0)
            --FActive[std::size_t(frame)];
        if (saveBase >= 0)
            RestoreFrame(frame, ssTemporariesAndLocals, saveBase);
    };
    if (frame >= 0)
        ++FActive[std::size_t(frame)];
    ++FRunDepth;
    const TBoundObjectsScope bound(&FBound);
    try {
        Execute(codeIndex, stackBase);
    } catch (...) {
        Unwind(stackBase);
        leave();
        throw;
    }
    leave();
}

// The instruction loop: one long dispatcher, each instruction a few lines. pc is already past
// the instruction while it executes. Every handler ends in its own jump to the next handler
// (labels as values), which the processor predicts per handler. Every jump taken, call and host
// call spends from a budget; when it is spent the run watch is polled (TRunWatch), so that a
// loop that never ends can be stopped at its next turn. A host call is followed by a look at the
// stop request, so that a stop asked for while the call waited for the user ends the run at once.
void TBinProg::Execute(std::int32_t pc, std::size_t stackBase)
{
    if (!FFused)
        Fuse();
    static const void* const kHandlers[] = {
        &&add,    &&sub,    &&mul,     &&div,      &&mod,     &&rdiv,     &&shl,     &&shr,      &&orOp,
        &&xorOp,  &&andOp,  &&ge,      &&eq,       &&le,      &&ne,       &&gt,      &&lt,       &&notOp,
        &&neg,    &&inc,    &&dec,     &&jmp,      &&jz,      &&ldc,      &&halt,    &&callHost, &&selfConst,
        &&dynGet, &&dynSet, &&selfReg, &&mov,      &&call,    &&callSite, &&ret,     &&newArray, &&arrayPut,
        &&fail,   &&fuseLK, &&fuseLKM, &&fuseLKJ,  &&fuseRR,  &&fuseRRM,  &&fuseRRJ, &&fuseL,    &&fuseLM,
        &&fuseLJ, &&fuseKL, &&fuseKLM, &&fuseKLJ,  &&fuseRL,  &&fuseRLM,  &&fuseRLJ, &&fuseNM,   &&fuseNJ,
        &&incJmp, &&ldcMov, &&movMov,  &&forStepK, &&forStepR};
    static_assert(std::size(kHandlers) == xForStepR + 1);
    TValue* const R = FRegisters.data();
    const TValue* const K = FConstants.data();
    const TInstr* const code = FCode.data();
    const TInstr* in = nullptr;
    std::int32_t budget = TRunWatch::PollEvery;

#define KREDIX_POLL(cost)                                                                                              \
    do {                                                                                                               \
        if (__builtin_expect((budget -= (cost)) < 0, 0)) {                                                             \
            budget = TRunWatch::PollEvery;                                                                             \
            TRunWatch::Poll();                                                                                         \
        }                                                                                                              \
    } while (false)
#define KREDIX_JUMP_IF_FALSE(target, next)                                                                             \
    do {                                                                                                               \
        if (ConditionIsFalse(R[in->A])) {                                                                              \
            pc = (target);                                                                                             \
            KREDIX_POLL(1);                                                                                            \
        } else {                                                                                                       \
            pc = (next);                                                                                               \
        }                                                                                                              \
    } while (false)

#define KREDIX_NEXT                                                                                                    \
    do {                                                                                                               \
        in = &code[pc++];                                                                                              \
        goto* kHandlers[in->Op];                                                                                       \
    } while (false)

    KREDIX_NEXT;
add:
sub:
mul:
div:
mod:
rdiv:
shl:
shr:
orOp:
xorOp:
andOp:
ge:
eq:
le:
ne:
gt:
lt:
    Binary(in->Op, R[in->A], R[in->B]);
    KREDIX_NEXT;
notOp:
    ValueOps::Not(R[in->A]);
    KREDIX_NEXT;
neg:
    ValueOps::Neg(R[in->A]);
    KREDIX_NEXT;
inc:
    Increment(R[in->A]);
    KREDIX_NEXT;
dec:
    Binary(xSub, R[in->A], TValue::Integer(1));
    KREDIX_NEXT;
jmp:
    pc = in->A;
    KREDIX_POLL(1);
    KREDIX_NEXT;
jz:
    KREDIX_JUMP_IF_FALSE(in->B, pc);
    KREDIX_NEXT;
ldc:
    R[in->A] = K[in->B];
    KREDIX_NEXT;
halt:
    return;
callHost:
    CallHost(*in);
    pc += in->D;
    // A stop asked for during the call (from the stop window over a message box) ends the run
    // before it goes on to the next box.
    if (__builtin_expect(TRunWatch::StopRequested(), 0))
        TRunWatch::Poll();
    KREDIX_POLL(64);
    KREDIX_NEXT;
selfConst:
    SetSelfFromHandle(in->A);
    KREDIX_NEXT;
dynGet:
    R[in->C] = DynaVars().Get(in->B, in->A);
    ++pc;
    KREDIX_NEXT;
dynSet:
    DynaVars().Set(in->B, in->A, R[in->C]);
    ++pc;
    KREDIX_NEXT;
selfReg:
    SetSelfFromRegister(R[in->A]);
    KREDIX_NEXT;
mov:
    R[in->A] = R[in->B];
    KREDIX_NEXT;
call:
    pc = EnterPlain(*in, pc);
    KREDIX_POLL(1);
    KREDIX_NEXT;
callSite:
    pc = EnterSite(*in);
    KREDIX_POLL(1);
    KREDIX_NEXT;
ret:
    if (FStack.size() <= stackBase)
        return;
    pc = Return();
    KREDIX_NEXT;
newArray:
    R[in->A] = TValue::Array(in->B + 1);
    KREDIX_NEXT;
arrayPut:
    ArrayPut(*in);
    ++pc;
    KREDIX_NEXT;
fail:
    Fail(in->A);

    // Fused runs (TBinProg_Fuse.cpp): the loads, the operation, then the tail.
fuseLK:
    if (!FastFused<true, false>(*in, R, R[in->B], K[in->C])) {
        LoadLK(*in, R, K);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseLKM:
    if (!FastFused<true, true>(*in, R, R[in->B], K[in->C])) {
        LoadLK(*in, R, K);
        Binary(in->Sub, R[in->A], R[in->D]);
        R[in->E] = R[in->A];
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseLKJ:
    if (!FastFused<true, false>(*in, R, R[in->B], K[in->C])) {
        LoadLK(*in, R, K);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    KREDIX_JUMP_IF_FALSE(in->E, pc + in->Length - 1);
    KREDIX_NEXT;
fuseRR:
    if (!FastFused<true, false>(*in, R, R[in->B], R[in->C])) {
        LoadRR(*in, R);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseRRM:
    if (!FastFused<true, true>(*in, R, R[in->B], R[in->C])) {
        LoadRR(*in, R);
        Binary(in->Sub, R[in->A], R[in->D]);
        R[in->E] = R[in->A];
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseRRJ:
    if (!FastFused<true, false>(*in, R, R[in->B], R[in->C])) {
        LoadRR(*in, R);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    KREDIX_JUMP_IF_FALSE(in->E, pc + in->Length - 1);
    KREDIX_NEXT;
fuseL:
    if (!FastFused<false, false>(*in, R, R[in->B], R[in->C])) {
        R[in->A] = R[in->B];
        Binary(in->Sub, R[in->A], R[in->C]);
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseLM:
    if (!FastFused<false, true>(*in, R, R[in->B], R[in->C])) {
        R[in->A] = R[in->B];
        Binary(in->Sub, R[in->A], R[in->C]);
        R[in->E] = R[in->A];
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseLJ:
    if (!FastFused<false, false>(*in, R, R[in->B], R[in->C])) {
        R[in->A] = R[in->B];
        Binary(in->Sub, R[in->A], R[in->C]);
    }
    KREDIX_JUMP_IF_FALSE(in->E, pc + in->Length - 1);
    KREDIX_NEXT;
fuseKL:
    if (!FastFused<true, false>(*in, R, R[in->B], K[in->C])) {
        LoadKL(*in, R, K);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseKLM:
    if (!FastFused<true, true>(*in, R, R[in->B], K[in->C])) {
        LoadKL(*in, R, K);
        Binary(in->Sub, R[in->A], R[in->D]);
        R[in->E] = R[in->A];
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseKLJ:
    if (!FastFused<true, false>(*in, R, R[in->B], K[in->C])) {
        LoadKL(*in, R, K);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    KREDIX_JUMP_IF_FALSE(in->E, pc + in->Length - 1);
    KREDIX_NEXT;
fuseRL:
    if (!FastFused<true, false>(*in, R, R[in->B], R[in->C])) {
        LoadRL(*in, R);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseRLM:
    if (!FastFused<true, true>(*in, R, R[in->B], R[in->C])) {
        LoadRL(*in, R);
        Binary(in->Sub, R[in->A], R[in->D]);
        R[in->E] = R[in->A];
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseRLJ:
    if (!FastFused<true, false>(*in, R, R[in->B], R[in->C])) {
        LoadRL(*in, R);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    KREDIX_JUMP_IF_FALSE(in->E, pc + in->Length - 1);
    KREDIX_NEXT;
fuseNM:
    if (!FastFused<false, true>(*in, R, R[in->A], R[in->C])) {
        Binary(in->Sub, R[in->A], R[in->C]);
        R[in->E] = R[in->A];
    }
    pc += in->Length - 1;
    KREDIX_NEXT;
fuseNJ:
    if (!FastFused<false, false>(*in, R, R[in->A], R[in->C]))
        Binary(in->Sub, R[in->A], R[in->C]);
    KREDIX_JUMP_IF_FALSE(in->E, pc + in->Length - 1);
    KREDIX_NEXT;
incJmp:
    Increment(R[in->A]);
    pc = in->B;
    KREDIX_POLL(1);
    KREDIX_NEXT;
ldcMov:
    R[in->A] = K[in->B];
    R[in->C] = R[in->A];
    ++pc;
    KREDIX_NEXT;
movMov:
    R[in->A] = R[in->B];
    R[in->C] = R[in->A];
    ++pc;
    KREDIX_NEXT;
forStepK:
    Increment(R[in->B]);
    if (!FastFused<true, false>(*in, R, R[in->B], K[in->C])) {
        LoadKL(*in, R, K);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    pc = ConditionIsFalse(R[in->A]) ? in->E : in->F;
    KREDIX_POLL(1);
    KREDIX_NEXT;
forStepR:
    Increment(R[in->B]);
    if (!FastFused<true, false>(*in, R, R[in->B], R[in->C])) {
        LoadRL(*in, R);
        Binary(in->Sub, R[in->A], R[in->D]);
    }
    pc = ConditionIsFalse(R[in->A]) ? in->E : in->F;
    KREDIX_POLL(1);
    KREDIX_NEXT;
#undef KREDIX_NEXT
#undef KREDIX_JUMP_IF_FALSE
#undef KREDIX_POLL
}

// Calls and returns (their setup is in TBinProg_Calls.cpp): here beside the instruction loop,
// which they are part of.

void TBinProg::PushReturn(const TReturn& entry)
{
    if (std::int32_t(FStack.size()) >= ReturnStackSize)
        Fail(fStackOverflow);
    FStack.push_back(entry);
    if (entry.Frame >= 0)
        ++FActive[std::size_t(entry.Frame)];
}

// A call site: the arguments are taken, the registers the routine may overwrite for its caller
// are saved (an argument may sit in one of them), then the arguments move in.
[[gnu::always_inline]] inline std::int32_t TBinProg::EnterSite(const TInstr& in)
{
    const TCallSite& site = FSites[std::size_t(in.A)];
    if (std::int32_t(FStack.size()) >= ReturnStackSize)
        Fail(fStackOverflow);
    const std::pair<std::int32_t, std::int32_t>* moves = FSiteMoves.data() + site.Moves;
    for (std::int32_t k = 0; k < site.PreCount; ++k)
        FPassing[std::size_t(k)] = FRegisters[std::size_t(moves[k].second)];
    const std::uint8_t set = FActive[std::size_t(site.Frame)] > 0 ? ssWhole : site.Idle;
    const std::int32_t saveBase = SaveFrame(site.Frame, set);
    for (std::int32_t k = 0; k < site.PreCount; ++k)
        FRegisters[std::size_t(moves[k].first)] = std::move(FPassing[std::size_t(k)]);
    PushReturn(TReturn{site.Call + 1, in.A, site.Frame, saveBase, set});
    return site.Target;
}

std::int32_t TBinProg::EnterPlain(const TInstr& in, std::int32_t returnPC)
{
    PushReturn(TReturn{returnPC, -1, in.C, -1, ssTemporaries});
    return in.A;
}

// After a return: when the routine's registers were saved, the caller takes the result and the
// variable parameters from the finished activation, then the saved registers come back.
[[gnu::always_inline]] inline std::int32_t TBinProg::Return()
{
    const TReturn entry = FStack.back();
    FStack.pop_back();
    if (entry.Frame >= 0)
        --FActive[std::size_t(entry.Frame)];
    if (entry.SaveBase < 0)
        return entry.ReturnPC;
    const TCallSite& site = FSites[std::size_t(entry.Site)];
    const std::pair<std::int32_t, std::int32_t>* moves = FSiteMoves.data() + site.Moves + site.PreCount;
    for (std::int32_t k = 0; k < site.PostCount; ++k)
        FPassing[std::size_t(k)] = FRegisters[std::size_t(moves[k].second)];
    RestoreFrame(entry.Frame, entry.Set, entry.SaveBase);
    for (std::int32_t k = 0; k < site.PostCount; ++k)
        FRegisters[std::size_t(moves[k].first)] = std::move(FPassing[std::size_t(k)]);
    return site.PostEnd;
}

// Moves a register set of a frame onto the save stack (the registers are left empty); -1 when
// the set is empty. RestoreFrame moves it back over what the registers hold then.
std::int32_t TBinProg::SaveFrame(std::int32_t frame, std::uint8_t set)
{
    const std::int32_t count = FFrameSetSizes[std::size_t(frame)][set];
    if (count == 0)
        return -1;
    if (std::size_t(FSavedTop + count) > FSaved.size())
        FSaved.resize(std::max(FSaved.size() * 2, std::size_t(FSavedTop + count)));
    const std::int32_t base = FSavedTop;
    TSavedValue* out = FSaved.data() + base;
    for (const TRegisterRange& range : FFrameSets[std::size_t(frame)][set]) {
        TValue::Relocate(FRegisters.data() + range.First, std::size_t(range.Count), out);
        out += range.Count;
    }
    FSavedTop += count;
    return base;
}

void TBinProg::RestoreFrame(std::int32_t frame, std::uint8_t set, std::int32_t saveBase)
{
    const TSavedValue* in = FSaved.data() + saveBase;
    for (const TRegisterRange& range : FFrameSets[std::size_t(frame)][set]) {
        TValue::RelocateBack(FRegisters.data() + range.First, std::size_t(range.Count), in);
        in += range.Count;
    }
    FSavedTop = saveBase;
}

// Host routine b with the argument registers of the carrier words: n > 0 arguments go as
// elements 0 to n - 1; a routine without parameters gets 101 empty elements. Variable
// parameters are copied back after the result is stored.
void TBinProg::CallHost(const TInstr& in)
{
    const TFunListItem& routine = *ScriptRegistry().Routine(in.B);
    QObject* self = nullptr;
    if (FSelf != 0 && (self = FindScriptObject(FSelf)) == nullptr)
        Fail(fInvalidObject);
    const std::int32_t n = routine.ParamCount;
    const std::size_t count = n > 0 ? std::size_t(n) : std::size_t(TScriptRegistry::MaxHostParams + 1);
    // Only the values passed are made (a call of a routine with parameters passes n of them).
    THostArguments args(count);
    const std::int32_t* registers = FArguments.data() + in.C;
    for (std::int32_t i = 0; i < n; ++i)
        args[std::size_t(i)] = FRegisters[std::size_t(registers[i])];
    TValue result;
    routine.Handler(self, args.Span(), result);
    FRegisters[std::size_t(in.A)] = std::move(result);
    for (std::int32_t i = 0; i < n; ++i)
        if (routine.Kinds[std::size_t(i)] == TParamKind::pkVar)
            FRegisters[std::size_t(registers[i])] = std::move(args[std::size_t(i)]);
}

// The current object from a handle compiled into the program (0: none).
void TBinProg::SetSelfFromHandle(std::int32_t handle)
{
    const auto h = TObjectHandle(handle);
    if (h != 0 && (!FBound.Contains(h) || FindScriptObject(h) == nullptr))
        Fail(fInvalidObject);
    FSelf = h;
}

// The current object from a register: an object value, an integer naming a host object compiled
// into the program, or an empty value or 0 for none.
void TBinProg::SetSelfFromRegister(const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::vkEmpty: FSelf = 0; return;
    case TValueKind::vkObject:
        if (FindScriptObject(value.ObjectHandle()) == nullptr)
            Fail(fInvalidObject);
        FSelf = value.ObjectHandle();
        return;
    case TValueKind::vkInteger: SetSelfFromHandle(value.IntValue()); return;
    default: Fail(fInvalidObject);
    }
}

void TBinProg::ArrayPut(const TInstr& in)
{
    TValue& array = FRegisters[std::size_t(in.C)];
    if (array.Kind() != TValueKind::vkArray || in.A < 0 || in.A >= array.ArrayCount())
        Fail(fInvalidArrayIndex);
    array.SetElement(in.A, FRegisters[std::size_t(in.B)]);
}

} // namespace kredix
