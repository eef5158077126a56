#include "macro/compiler/TLMCompiler.h"

#include "macro/machine/TInstructionSet.h"

#include <algorithm>

namespace kredix {

TLMCompiler::TLMCompiler(std::string_view source, QByteArray* output)
    : FSource(source.substr(0, source.find('\0'))), FOutput(output)
{}

TLMCompiler::~TLMCompiler() = default;

void TLMCompiler::Compile()
{
    CompileProgram();
    CheckLinks();
    CollectFrames();
    WriteOutput();
}

// Program -> [Heading] Declarations Block "." ; the code starts with a jump over the routines.
void TLMCompiler::CompileProgram()
{
    const std::int32_t start = NewLabel();
    MarkReferenced(start);
    Emit(opJmp, start, 0);
    ParseProgramHeading();
    ParseDeclarations();
    DefineLabel(start);
    ParseCompound();
    GetToken();
    Emit(opHalt, 0, 0);
}

std::int32_t TLMCompiler::Emit(std::int32_t opcode, std::int32_t a, std::int32_t b)
{
    FProgram.Code.push_back(TProgItem{opcode, a, b});
    return CodeSize() - 1;
}

std::int32_t TLMCompiler::AddConst(const TValue& value)
{
    FProgram.Constants.push_back(value);
    return std::int32_t(FProgram.Constants.size()) - 1;
}

// A constant in the pool, loaded into a new register; returns the register.
std::int32_t TLMCompiler::LoadConst(const TValue& value)
{
    const std::int32_t k = AddConst(value);
    const std::int32_t r = NewRegister();
    Emit(opLdc, r, k);
    return r;
}

std::int32_t TLMCompiler::NewLabel()
{
    FLabels.push_back(TLabelItem{});
    FProgram.Labels.push_back(0);
    return std::int32_t(FLabels.size()) - 1;
}

void TLMCompiler::MarkReferenced(std::int32_t label)
{
    FLabels[std::size_t(label)].Referenced = true;
}

void TLMCompiler::DefineLabel(std::int32_t label)
{
    FLabels[std::size_t(label)].Defined = true;
    FProgram.Labels[std::size_t(label)] = CodeSize();
}

std::int32_t TLMCompiler::NewRegister()
{
    const std::int32_t r = CounterRegister();
    ++FRegCount;
    FHighWater = std::max(FHighWater, FRegCount);
    return r;
}

std::int32_t TLMCompiler::CounterRegister()
{
    if (FRegCount >= RegisterCount)
        Error(TCompilerMessage::cmTooManyRegisters);
    return FRegCount;
}

TIdentListItem& TLMCompiler::AddScopedSymbol(const std::string& name, std::int32_t number)
{
    return FSymbols.AddIdent(FScope + name, number);
}

TLMCompiler::TFoundSymbol TLMCompiler::FindScopedSymbol(const std::string& name)
{
    std::string prefix = FScope;
    while (true) {
        std::string key = prefix + name;
        if (TIdentListItem* item = FSymbols.FindId(key))
            return TFoundSymbol{item, std::move(key), !prefix.empty()};
        if (prefix.empty())
            return TFoundSymbol{};
        prefix.pop_back();
        const auto dot = prefix.rfind('.');
        prefix.erase(dot == std::string::npos ? 0 : dot + 1);
    }
}

// Every label must be both referenced and defined (or neither), and every script routine that is
// called must have been given a body.
void TLMCompiler::CheckLinks()
{
    FPos = FSource.size();
    for (const TLabelItem& label : FLabels)
        if (label.Referenced != label.Defined)
            Error(TCompilerMessage::cmLinkError);
    for (const auto& [label, name] : FCalledRoutines)
        if (!FLabels[std::size_t(label)].Defined)
            Error(TCompilerMessage::cmRoutineWithoutBody, name);
}

// The activations of every routine that was given a body, in label order.
void TLMCompiler::CollectFrames()
{
    for (const auto& [label, frame] : FFrames)
        if (FLabels[std::size_t(label)].Defined)
            FCompletedFrames.push_back(frame);
    std::sort(FCompletedFrames.begin(), FCompletedFrames.end(),
              [](const TRoutineFrame& a, const TRoutineFrame& b) { return a.Label < b.Label; });
}

void TLMCompiler::WriteOutput()
{
    if (FOutput == nullptr)
        return;
    FPos = FSource.size();
    if (!WriteProgram(FProgram, *FOutput))
        Error(TCompilerMessage::cmUnknownConstantType);
}

} // namespace kredix

namespace kredix {

TLMCompiler::TDepthGuard::TDepthGuard(TLMCompiler& compiler) : FCompiler(compiler)
{
    if (FCompiler.FDepth >= MaxNesting)
        FCompiler.Error(TCompilerMessage::cmNestingTooDeep);
    ++FCompiler.FDepth;
}

} // namespace kredix
