#include "macro/machine/TDisassembler.h"

#include "macro/machine/TInstructionSet.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/value/TValueOps.h"

namespace kredix {

namespace {

// A prefix and a number ("r3").
std::string Prefixed(char prefix, std::int32_t value)
{
    std::string text(1, prefix);
    text += std::to_string(value);
    return text;
}

std::string Operand(TOperand kind, std::int32_t value)
{
    switch (kind) {
    case TOperand::Register: return Prefixed('r', value);
    case TOperand::Label: return Prefixed('L', value);
    case TOperand::Constant: return Prefixed('k', value);
    case TOperand::Provider: return Prefixed('p', value);
    case TOperand::Variable: return Prefixed('v', value);
    case TOperand::Object: return Prefixed('@', value);
    case TOperand::Routine: {
        const TFunListItem* routine = ScriptRegistry().Routine(value);
        return routine == nullptr ? Prefixed('#', value) : routine->Name;
    }
    case TOperand::Count:
    case TOperand::None: break;
    }
    return std::to_string(value);
}

std::string Instruction(const TProgItem& item)
{
    const TOpcodeInfo& info = OpcodeInfo(item.Opcode);
    if (info.Name.empty())
        return Prefixed('?', item.Opcode) + " " + std::to_string(item.A) + ", " + std::to_string(item.B);
    std::string line(info.Name);
    if (info.A != TOperand::None) {
        line += ' ';
        line += Operand(info.A, item.A);
    }
    if (info.B != TOperand::None) {
        line += ", ";
        line += Operand(info.B, item.B);
    }
    return line;
}

// The carrier words of code[index], as lines; the count of words they took.
std::int32_t Carriers(const std::vector<TProgItem>& code, std::size_t index, std::vector<std::string>& lines)
{
    const TProgItem& item = code[index];
    const TOpcodeInfo& info = OpcodeInfo(item.Opcode);
    std::int32_t words = 0;
    std::int32_t args = 0;
    switch (info.Carrier) {
    case TCarrier::None: return 0;
    case TCarrier::Register:
    case TCarrier::ArrayReg: words = 1; break;
    case TCarrier::Arguments: {
        const TFunListItem* routine = ScriptRegistry().Routine(item.B);
        args = routine == nullptr ? 0 : routine->ParamCount;
        words = ArgumentWords(args);
        break;
    }
    }
    for (std::int32_t w = 0; w < words && index + 1 + std::size_t(w) < code.size(); ++w) {
        const TProgItem& word = code[index + 1 + std::size_t(w)];
        std::string line;
        if (info.Carrier == TCarrier::Register) {
            line = "  opCarry ";
            line += Prefixed('r', word.A);
        } else if (info.Carrier == TCarrier::ArrayReg) {
            line = "  array ";
            line += Prefixed('r', word.A);
        } else {
            line = "  args";
            const std::int32_t fields[3] = {word.Opcode, word.A, word.B};
            for (std::int32_t f = 0; f < 3 && w * 3 + f < args; ++f) {
                line += f == 0 ? " " : ", ";
                line += Prefixed('r', fields[f]);
            }
        }
        lines.push_back(line);
    }
    return words;
}

std::string ConstantText(const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::vkText: return "'" + std::string(value.TextView()) + "'";
    case TValueKind::vkDouble: return ValueOps::FormatGeneral(value.DoubleValue(), '.');
    case TValueKind::vkBoolean: return value.BoolValue() ? "True" : "False";
    case TValueKind::vkInteger: return std::to_string(value.IntValue());
    default: return "?";
    }
}

} // namespace

std::vector<std::string> DisassembleCode(const TCompiledProgram& program)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < program.Code.size(); ++i) {
        lines.push_back(Instruction(program.Code[i]));
        i += std::size_t(Carriers(program.Code, i, lines));
    }
    return lines;
}

std::string Disassemble(const TCompiledProgram& program)
{
    std::string text = "constants:\n";
    for (std::size_t k = 0; k < program.Constants.size(); ++k)
        text += "  " + Prefixed('k', std::int32_t(k)) + " = " + ConstantText(program.Constants[k]) + "\n";
    text += "labels:\n";
    for (std::size_t l = 0; l < program.Labels.size(); ++l)
        text += "  " + Prefixed('L', std::int32_t(l)) + " = " + std::to_string(program.Labels[l]) + "\n";
    text += "code:\n";
    for (const std::string& line : DisassembleCode(program)) {
        text += "  ";
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace kredix
