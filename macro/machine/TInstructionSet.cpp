#include "macro/machine/TInstructionSet.h"

#include <array>

namespace kredix {

namespace {

using O = TOperand;
using C = TCarrier;

constexpr std::array<TOpcodeInfo, OpcodeLimit> MakeTable()
{
    std::array<TOpcodeInfo, OpcodeLimit> t{};
    auto binary = [&](TOpcode op, std::string_view name) { t[op] = {name, O::Register, O::Register, C::None}; };
    binary(opAdd, "opAdd");
    binary(opSub, "opSub");
    binary(opMul, "opMul");
    binary(opDiv, "opDiv");
    binary(opMod, "opMod");
    binary(opRDiv, "opRDiv");
    binary(opShl, "opShl");
    binary(opShr, "opShr");
    binary(opOr, "opOr");
    binary(opXor, "opXor");
    binary(opAnd, "opAnd");
    binary(opGE, "opGE");
    binary(opEQ, "opEQ");
    binary(opLE, "opLE");
    binary(opNE, "opNE");
    binary(opGT, "opGT");
    binary(opLT, "opLT");
    binary(opMov, "opMov");
    t[opNot] = {"opNot", O::Register, O::None, C::None};
    t[opNeg] = {"opNeg", O::Register, O::None, C::None};
    t[opInc] = {"opInc", O::Register, O::None, C::None};
    t[opDec] = {"opDec", O::Register, O::None, C::None};
    t[opJmp] = {"opJmp", O::Label, O::None, C::None};
    t[opJZ] = {"opJZ", O::Register, O::Label, C::None};
    t[opLdc] = {"opLdc", O::Register, O::Constant, C::None};
    t[opHalt] = {"opHalt", O::None, O::None, C::None};
    t[opCarry] = {"opCarry", O::Register, O::None, C::None};
    t[opCallHost] = {"opCallHost", O::Register, O::Routine, C::Arguments};
    t[opSelfConst] = {"opSelfConst", O::Object, O::None, C::None};
    t[opDynGet] = {"opDynGet", O::Variable, O::Provider, C::Register};
    t[opDynSet] = {"opDynSet", O::Variable, O::Provider, C::Register};
    t[opSelfReg] = {"opSelfReg", O::Register, O::None, C::None};
    t[opCall] = {"opCall", O::Label, O::None, C::None};
    t[opRet] = {"opRet", O::None, O::None, C::None};
    t[opNewArray] = {"opNewArray", O::Register, O::Count, C::None};
    t[opArrayPut] = {"opArrayPut", O::Count, O::Register, C::ArrayReg};
    return t;
}

constexpr std::array<TOpcodeInfo, OpcodeLimit> kTable = MakeTable();
constexpr TOpcodeInfo kNone{};

} // namespace

const TOpcodeInfo& OpcodeInfo(std::int32_t opcode)
{
    if (opcode < 0 || opcode >= OpcodeLimit)
        return kNone;
    return kTable[std::size_t(opcode)];
}

} // namespace kredix
