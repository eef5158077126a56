// Execution of TBinProg: the instruction loop and the host calls.

#include "macro/machine/TBinProg.h"

#include "macro/machine/TBinProgCode.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/value/TValueOps.h"

#include <QObject>

namespace kredix {

namespace {

bool BothIntegers(const TValue& a, const TValue& b)
{
    return a.Kind() == TValueKind::vkInteger && b.Kind() == TValueKind::vkInteger;
}

bool ConditionIsFalse(const TValue& v)
{
    if (v.Kind() == TValueKind::vkBoolean)
        return !v.BoolValue();
    if (v.Kind() == TValueKind::vkInteger)
        return v.IntValue() == 0;
    return ValueOps::IsFalse(v);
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

// The instruction loop. pc is already past the instruction while it executes.
void TBinProg::Execute(std::int32_t pc, std::size_t stackBase)
{
    TValue* const R = FRegisters.data();
    const TInstr* const code = FCode.data();
    try {
        while (true) {
            const TInstr& in = code[pc++];
            switch (in.Op) {
            case xAdd: {
                std::int32_t sum = 0;
                if (BothIntegers(R[in.A], R[in.B]) && !__builtin_add_overflow(R[in.A].IntValue(), R[in.B].IntValue(), &sum))
                    R[in.A] = TValue::Integer(sum);
                else
                    ValueOps::Add(R[in.A], R[in.B]);
                break;
            }
            case xSub: {
                std::int32_t difference = 0;
                if (BothIntegers(R[in.A], R[in.B]) &&
                    !__builtin_sub_overflow(R[in.A].IntValue(), R[in.B].IntValue(), &difference))
                    R[in.A] = TValue::Integer(difference);
                else
                    ValueOps::Sub(R[in.A], R[in.B]);
                break;
            }
            case xMul: ValueOps::Mul(R[in.A], R[in.B]); break;
            case xDiv: ValueOps::IntDiv(R[in.A], R[in.B]); break;
            case xMod: ValueOps::Mod(R[in.A], R[in.B]); break;
            case xRDiv: ValueOps::RealDiv(R[in.A], R[in.B]); break;
            case xShl: ValueOps::Shl(R[in.A], R[in.B]); break;
            case xShr: ValueOps::Shr(R[in.A], R[in.B]); break;
            case xOr: ValueOps::Or(R[in.A], R[in.B]); break;
            case xXor: ValueOps::Xor(R[in.A], R[in.B]); break;
            case xAnd: ValueOps::And(R[in.A], R[in.B]); break;
            case xGE: R[in.A] = TValue::Boolean(ValueOps::GreaterEqual(R[in.A], R[in.B])); break;
            case xEQ: R[in.A] = TValue::Boolean(ValueOps::Equal(R[in.A], R[in.B])); break;
            case xLE:
                R[in.A] = TValue::Boolean(BothIntegers(R[in.A], R[in.B]) ? R[in.A].IntValue() <= R[in.B].IntValue()
                                                             : ValueOps::LessEqual(R[in.A], R[in.B]));
                break;
            case xNE: R[in.A] = TValue::Boolean(!ValueOps::Equal(R[in.A], R[in.B])); break;
            case xGT: R[in.A] = TValue::Boolean(ValueOps::Greater(R[in.A], R[in.B])); break;
            case xLT:
                R[in.A] = TValue::Boolean(BothIntegers(R[in.A], R[in.B]) ? R[in.A].IntValue() < R[in.B].IntValue()
                                                             : ValueOps::Less(R[in.A], R[in.B]));
                break;
            case xNot: ValueOps::Not(R[in.A]); break;
            case xNeg: ValueOps::Neg(R[in.A]); break;
            case xInc: {
                std::int32_t next = 0;
                if (R[in.A].Kind() == TValueKind::vkInteger && !__builtin_add_overflow(R[in.A].IntValue(), 1, &next))
                    R[in.A] = TValue::Integer(next);
                else
                    ValueOps::Add(R[in.A], TValue::Integer(1));
                break;
            }
            case xDec: ValueOps::Sub(R[in.A], TValue::Integer(1)); break;
            case xJmp: pc = in.A; break;
            case xJZ:
                if (ConditionIsFalse(R[in.A]))
                    pc = in.B;
                break;
            case xLdc: R[in.A] = FConstants[std::size_t(in.B)]; break;
            case xHalt:
                FPC = pc;
                return;
            case xCallHost:
                CallHost(in);
                pc += in.Skip;
                break;
            case xSelfConst: SetSelfFromHandle(in.A); break;
            case xDynGet:
                R[in.C] = DynaVars().Get(in.B, in.A);
                pc += in.Skip;
                break;
            case xDynSet:
                DynaVars().Set(in.B, in.A, R[in.C]);
                pc += in.Skip;
                break;
            case xSelfReg: SetSelfFromRegister(R[in.A]); break;
            case xMov: R[in.A] = R[in.B]; break;
            case xCall: EnterPlain(in, pc); break;
            case xCallSite: EnterSite(in, pc); break;
            case xRet:
                if (FStack.size() <= stackBase) {
                    FPC = pc;
                    return;
                }
                {
                    const TReturn entry = FStack.back();
                    FStack.pop_back();
                    pc = Return(entry);
                }
                break;
            case xNewArray: R[in.A] = TValue::Array(in.B + 1); break;
            case xArrayPut:
                ArrayPut(in);
                pc += in.Skip;
                break;
            default: Fail(in.A);
            }
        }
    } catch (...) {
        FPC = pc;
        throw;
    }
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
    std::array<TValue, TScriptRegistry::MaxHostParams + 1> args;
    const std::int32_t* registers = FArguments.data() + in.C;
    for (std::int32_t i = 0; i < n; ++i)
        args[std::size_t(i)] = FRegisters[std::size_t(registers[i])];
    TValue result;
    routine.Handler(self, TScriptArgs(args.data(), n > 0 ? std::size_t(n) : args.size()), result);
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
    case TValueKind::vkEmpty:
        FSelf = 0;
        return;
    case TValueKind::vkObject:
        if (FindScriptObject(value.ObjectHandle()) == nullptr)
            Fail(fInvalidObject);
        FSelf = value.ObjectHandle();
        return;
    case TValueKind::vkInteger:
        SetSelfFromHandle(value.IntValue());
        return;
    default:
        Fail(fInvalidObject);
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
