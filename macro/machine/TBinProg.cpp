// Loading of TBinProg: the program's instructions translated into the machine's checked form.

#include "macro/machine/TBinProg.h"

#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/machine/TBinProgCode.h"
#include "macro/registry/TScriptRegistry.h"

namespace kredix {

namespace {

// The machine instruction of each opcode that takes two registers.
TExec BinaryExec(std::int32_t opcode)
{
    switch (opcode) {
    case opAdd: return xAdd;
    case opSub: return xSub;
    case opMul: return xMul;
    case opDiv: return xDiv;
    case opMod: return xMod;
    case opRDiv: return xRDiv;
    case opShl: return xShl;
    case opShr: return xShr;
    case opOr: return xOr;
    case opXor: return xXor;
    case opAnd: return xAnd;
    case opGE: return xGE;
    case opEQ: return xEQ;
    case opLE: return xLE;
    case opNE: return xNE;
    case opGT: return xGT;
    case opLT: return xLT;
    default: return xMov;
    }
}

TExec UnaryExec(std::int32_t opcode)
{
    switch (opcode) {
    case opNot: return xNot;
    case opNeg: return xNeg;
    case opInc: return xInc;
    case opDec: return xDec;
    case opSelfReg: return xSelfReg;
    default: return xNewArray;
    }
}

} // namespace

TBinProg::TBinProg(QByteArrayView stream)
{
    Load(ReadProgram(stream));
}

TBinProg::TBinProg(const TCompiledProgram& program)
{
    Load(program);
}

TBinProg::~TBinProg() = default;

void TBinProg::Load(const TCompiledProgram& program)
{
    FConstants = program.Constants;
    FLabels = program.Labels;
    FCodeCount = std::int32_t(program.Code.size());
    FCode.assign(std::size_t(FCodeCount) + 1, TInstr{});
    FCode.back() = Instr(xFail, fInvalidProgramCounter);
    for (std::int32_t i = 0; i < FCodeCount; ++i)
        Decode(i, program.Code);
    FJumpTargets.assign(std::size_t(FCodeCount) + 1, 0);
    for (std::int32_t target : FLabels)
        if (target >= 0 && target <= FCodeCount)
            FJumpTargets[std::size_t(target)] = 1;
    FEntryFrame.assign(std::size_t(FCodeCount) + 1, -1);
    FStack.reserve(ReturnStackSize);
}

std::int32_t TBinProg::Label(std::int32_t label) const
{
    if (label < 0 || label >= LabelCount())
        return -1;
    return FLabels[std::size_t(label)];
}

// The code index a label stands for: -1 for no such label, -2 for one outside the code.
std::int32_t TBinProg::LabelTarget(std::int32_t label) const
{
    const std::int32_t target = Label(label);
    if (label < 0 || label >= LabelCount())
        return -1;
    return target >= 0 && target <= FCodeCount ? target : -2;
}

void TBinProg::MarkBad(std::int32_t index, std::int32_t message)
{
    FCode[std::size_t(index)] = Instr(xFail, message);
}

void TBinProg::Decode(std::int32_t index, const std::vector<TProgItem>& code)
{
    const TProgItem& item = code[std::size_t(index)];
    TInstr& in = FCode[std::size_t(index)];
    const TOpcodeInfo& info = OpcodeInfo(item.Opcode);
    if (info.Name.empty() || item.Opcode == opCarry) {
        MarkBad(index, fInvalidOpcode);
        return;
    }
    if ((info.A == TOperand::Register && !ValidRegister(item.A))
        || (info.B == TOperand::Register && !ValidRegister(item.B))) {
        MarkBad(index, fInvalidRegister);
        return;
    }
    switch (item.Opcode) {
    case opJmp:
    case opCall: {
        const std::int32_t target = LabelTarget(item.A);
        if (target < 0)
            MarkBad(index, target == -1 ? fInvalidLabel : fInvalidProgramCounter);
        else
            in = Instr(item.Opcode == opJmp ? xJmp : xCall, target, 0, -1);
        return;
    }
    case opJZ: {
        const std::int32_t target = LabelTarget(item.B);
        if (target < 0)
            MarkBad(index, target == -1 ? fInvalidLabel : fInvalidProgramCounter);
        else
            in = Instr(xJZ, item.A, target);
        return;
    }
    case opLdc:
        if (item.B < 0 || item.B >= std::int32_t(FConstants.size()))
            MarkBad(index, fInvalidConstant);
        else
            in = Instr(xLdc, item.A, item.B);
        return;
    case opHalt: in = Instr(xHalt); return;
    case opRet: in = Instr(xRet); return;
    case opSelfConst: in = Instr(xSelfConst, item.A); return;
    case opCallHost: DecodeCallHost(index, code); return;
    case opDynGet:
    case opDynSet:
    case opArrayPut: DecodeCarried(index, code); return;
    case opNewArray:
        if (item.B < 0 || item.B >= MaxNewArray)
            MarkBad(index, fInvalidArrayIndex);
        else
            in = Instr(xNewArray, item.A, item.B);
        return;
    case opNot:
    case opNeg:
    case opInc:
    case opDec:
    case opSelfReg: in = Instr(UnaryExec(item.Opcode), item.A); return;
    default: in = Instr(BinaryExec(item.Opcode), item.A, item.B); return;
    }
}

// A host call: the routine must exist, and its ceil(n / 3) carrier words must follow inside the
// code and name valid registers.
void TBinProg::DecodeCallHost(std::int32_t index, const std::vector<TProgItem>& code)
{
    const TProgItem& item = code[std::size_t(index)];
    const TFunListItem* routine = ScriptRegistry().Routine(item.B);
    if (routine == nullptr) {
        MarkBad(index, fUnknownUserFunction);
        return;
    }
    const std::int32_t n = routine->ParamCount;
    const std::int32_t words = ArgumentWords(n);
    if (index + words >= FCodeCount) {
        MarkBad(index, fInvalidProgramCounter);
        return;
    }
    const auto offset = std::int32_t(FArguments.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const TProgItem& word = code[std::size_t(index + 1 + i / 3)];
        const std::int32_t reg = i % 3 == 0 ? word.Opcode : (i % 3 == 1 ? word.A : word.B);
        if (!ValidRegister(reg)) {
            FArguments.resize(std::size_t(offset));
            MarkBad(index, fInvalidRegister);
            return;
        }
        FArguments.push_back(reg);
    }
    FCode[std::size_t(index)] = Instr(xCallHost, item.A, item.B, offset, words);
}

// An instruction with one carrier word whose a is a register.
void TBinProg::DecodeCarried(std::int32_t index, const std::vector<TProgItem>& code)
{
    const TProgItem& item = code[std::size_t(index)];
    if (index + 1 >= FCodeCount) {
        MarkBad(index, fInvalidProgramCounter);
        return;
    }
    const std::int32_t reg = code[std::size_t(index) + 1].A;
    if (!ValidRegister(reg)) {
        MarkBad(index, fInvalidRegister);
        return;
    }
    const TExec op = item.Opcode == opDynGet ? xDynGet : (item.Opcode == opDynSet ? xDynSet : xArrayPut);
    FCode[std::size_t(index)] = Instr(op, item.A, item.B, reg);
}

void TBinProg::Fail(std::int32_t message)
{
    switch (message) {
    case fUnknownUserFunction: throw ECompilerError(MacroText::UnknownUserFunction);
    case fInvalidRegister: throw ECompilerError(MacroText::InvalidRegister);
    case fInvalidLabel: throw ECompilerError(MacroText::InvalidLabel);
    case fInvalidConstant: throw ECompilerError(MacroText::InvalidConstant);
    case fInvalidProgramCounter: throw ECompilerError(MacroText::InvalidProgramCounter);
    case fInvalidArrayIndex: throw ECompilerError(MacroText::InvalidArrayIndex);
    case fStackOverflow: throw ECompilerError(MacroText::StackOverflow);
    case fInvalidObject: throw ECompilerError(MacroText::InvalidObjectReference);
    default: throw ECompilerError(MacroText::InvalidOpcode);
    }
}

} // namespace kredix
