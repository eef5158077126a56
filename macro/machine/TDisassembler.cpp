#include "macro/machine/TDisassembler.h"

#include "macro/machine/TInstructionSet.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/value/TValueOps.h"

namespace kredix {

namespace {

std::string Operand(TOperand kind, std::int32_t value)
{
    const std::string number = std::to_string(value);
    switch (kind) {
    case TOperand::Register: return "r" + number;
    case TOperand::Label: return "L" + number;
    case TOperand::Constant: return "k" + number;
    case TOperand::Provider: return "p" + number;
    case TOperand::Variable: return "v" + number;
    case TOperand::Object: return "@" + number;
    case TOperand::Routine: {
        const TFunListItem* routine = ScriptRegistry().Routine(value);
        return routine == nullptr ? "#" + number : routine->Name;
    }
    case TOperand::Count:
    case TOperand::None: break;
    }
    return number;
}

std::string Instruction(const TProgItem& item)
{
    const TOpcodeInfo& info = OpcodeInfo(item.Opcode);
    if (info.Name.empty())
        return "?" + std::to_string(item.Opcode) + " " + std::to_string(item.A) + ", " + std::to_string(item.B);
    std::string line(info.Name);
    if (info.A != TOperand::None)
        line += " " + Operand(info.A, item.A);
    if (info.B != TOperand::None)
        line += ", " + Operand(info.B, item.B);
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
        if (info.Carrier == TCarrier::Register) {
            lines.push_back("  opCarry r" + std::to_string(word.A));
        } else if (info.Carrier == TCarrier::ArrayReg) {
            lines.push_back("  array r" + std::to_string(word.A));
        } else {
            std::string line = "  args";
            const std::int32_t fields[3] = {word.Opcode, word.A, word.B};
            for (std::int32_t f = 0; f < 3 && w * 3 + f < args; ++f)
                line += (f == 0 ? " r" : ", r") + std::to_string(fields[f]);
            lines.push_back(line);
        }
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
        text += "  k" + std::to_string(k) + " = " + ConstantText(program.Constants[k]) + "\n";
    text += "labels:\n";
    for (std::size_t l = 0; l < program.Labels.size(); ++l)
        text += "  L" + std::to_string(l) + " = " + std::to_string(program.Labels[l]) + "\n";
    text += "code:\n";
    for (const std::string& line : DisassembleCode(program))
        text += "  " + line + "\n";
    return text;
}

} // namespace kredix
