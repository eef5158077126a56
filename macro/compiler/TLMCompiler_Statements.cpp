// Statements of TLMCompiler: blocks, assignments and calls, labels, If, While, Repeat, For.

#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TInstructionSet.h"
#include "macro/registry/TKeywords.h"

namespace kredix {

// Block -> "Begin" {StatementAndSeparator} "End" | "End"
void TLMCompiler::ParseCompound()
{
    const TToken& first = GetToken();
    if (first.Is(kwEnd))
        return;
    if (!first.Is(kwBegin))
        Error(TCompilerMessage::cmBeginExpected);
    while (true) {
        const TToken next = PeekToken();
        if (next.Is(kwEnd)) {
            GetToken();
            return;
        }
        if (next.Is(tkEnd)) {
            GetToken();
            Error(TCompilerMessage::cmEndExpected);
        }
        ParseStatementAndSeparator();
    }
}

// StatementAndSeparator -> Statement ";" (no ";" after a label definition or before End/Until)
void TLMCompiler::ParseStatementAndSeparator()
{
    ParseStatement();
    if (FToken.Is(':'))
        return;
    const TToken next = PeekToken();
    if (next.Is(kwEnd) || next.Is(kwUntil))
        return;
    if (!GetToken().Is(';'))
        Error(TCompilerMessage::cmDelimiterExpected);
}

// Statement -> identifier form | Goto | Block | If | While | Repeat | For
void TLMCompiler::ParseStatement()
{
    const TDepthGuard guard(*this);
    const TToken next = PeekToken();
    switch (next.Kind) {
    case tkIdentifier: ParseIdentifierStatement(); return;
    case kwGoto: ParseGoto(); return;
    case kwBegin: ParseCompound(); return;
    case kwIf: ParseIf(); return;
    case kwWhile: ParseWhile(); return;
    case kwRepeat: ParseRepeat(); return;
    case kwFor: ParseFor(); return;
    default: GetToken(); Error(TCompilerMessage::cmUnknownIdentifier, FToken.ValueText());
    }
}

// identifier form -> name {"." identifier} (":=" Expression | ":" | Arguments)
void TLMCompiler::ParseIdentifierStatement()
{
    std::string name = GetToken().Text;
    if (PeekToken().Is('.'))
        name = ResolveObjectPrefix(name);
    name = ParseDottedName(name);
    if (!PeekToken().Is(':')) {
        CompileHostCall(name, true);
        return;
    }
    GetToken();
    if (PeekToken().Is('=')) {
        GetToken();
        CompileAssignment(name);
        return;
    }
    const auto label = FLabelNames.find(name);
    if (label == FLabelNames.end())
        Error(TCompilerMessage::cmLabelNotDefined, name);
    DefineLabel(label->second);
}

// Goto -> "Goto" name
void TLMCompiler::ParseGoto()
{
    GetToken();
    if (!GetToken().Is(tkIdentifier))
        Error(TCompilerMessage::cmLabelNameExpected);
    const auto label = FLabelNames.find(FToken.Text);
    if (label == FLabelNames.end())
        Error(TCompilerMessage::cmLabelNotDefined, FToken.Text);
    MarkReferenced(label->second);
    Emit(opJmp, label->second, 0);
}

// If -> "If" Expression "then" Statement (";" | "else" Statement)
void TLMCompiler::ParseIf()
{
    GetToken();
    const std::int32_t otherwise = NewLabel();
    MarkReferenced(otherwise);
    const std::int32_t counter = FRegCount;
    const std::int32_t condition = ParseExpression();
    ReleaseTo(counter);
    if (!GetToken().Is(kwThen))
        Error(TCompilerMessage::cmThenExpected);
    Emit(opJZ, condition, otherwise);
    ParseStatement();
    const TToken next = PeekToken();
    if (next.Is(';')) {
        DefineLabel(otherwise);
        return;
    }
    GetToken();
    if (!next.Is(kwElse))
        Error(TCompilerMessage::cmElseExpected);
    const std::int32_t end = NewLabel();
    MarkReferenced(end);
    Emit(opJmp, end, 0);
    DefineLabel(otherwise);
    ParseStatement();
    DefineLabel(end);
}

// While -> "While" Expression "Do" Statement
void TLMCompiler::ParseWhile()
{
    GetToken();
    const std::int32_t top = NewLabel();
    MarkReferenced(top);
    DefineLabel(top);
    const std::int32_t exit = NewLabel();
    MarkReferenced(exit);
    const std::int32_t counter = FRegCount;
    const std::int32_t condition = ParseExpression();
    ReleaseTo(counter);
    if (!GetToken().Is(kwDo))
        Error(TCompilerMessage::cmDoExpected);
    Emit(opJZ, condition, exit);
    ParseStatement();
    Emit(opJmp, top, 0);
    DefineLabel(exit);
}

// Repeat -> "Repeat" {StatementAndSeparator} "Until" Expression
void TLMCompiler::ParseRepeat()
{
    GetToken();
    const std::int32_t top = NewLabel();
    MarkReferenced(top);
    DefineLabel(top);
    while (true) {
        const TToken next = PeekToken();
        if (next.Is(kwUntil) || next.Is(tkEnd))
            break;
        ParseStatementAndSeparator();
    }
    if (!GetToken().Is(kwUntil))
        Error(TCompilerMessage::cmUntilExpected);
    const std::int32_t counter = FRegCount;
    const std::int32_t condition = ParseExpression();
    ReleaseTo(counter);
    Emit(opJZ, condition, top);
}

// For -> "For" variable ":=" Expression ("To" | "DownTo") Expression "Do" Statement.
// The limit is evaluated again before every pass.
void TLMCompiler::ParseFor()
{
    GetToken();
    if (!GetToken().Is(tkIdentifier))
        Error(TCompilerMessage::cmVariableNameExpected);
    const std::string name = FToken.Text;
    const TFoundSymbol variable = FindScopedSymbol(name);
    if (variable.Item == nullptr || variable.Item->Kind != TSymbolKind::skVariable)
        Error(TCompilerMessage::cmVariableNotDefined, name);
    const std::int32_t control = variable.Item->Number;
    if (!GetToken().Is(':'))
        Error(TCompilerMessage::cmColonExpected);
    if (!GetToken().Is('='))
        Error(TCompilerMessage::cmEqualExpected);
    const std::int32_t counter = FRegCount;
    Emit(opMov, control, ParseExpression());
    ReleaseTo(counter);
    const std::int32_t direction = GetToken().Kind;
    const std::int32_t top = NewLabel();
    const std::int32_t exit = NewLabel();
    MarkReferenced(top);
    MarkReferenced(exit);
    DefineLabel(top);
    const std::int32_t limit = ParseExpression();
    const std::int32_t test = CounterRegister();
    if (!GetToken().Is(kwDo))
        Error(TCompilerMessage::cmDoExpected);
    if (direction != kwTo && direction != kwDownTo)
        Error(TCompilerMessage::cmToOrDowntoExpected);
    FHighWater = std::max(FHighWater, test + 1);
    Emit(opMov, test, control);
    Emit(direction == kwTo ? opLE : opGE, test, limit);
    Emit(opJZ, test, exit);
    ReleaseTo(counter);
    ParseStatement();
    Emit(direction == kwTo ? opInc : opDec, control, 0);
    Emit(opJmp, top, 0);
    DefineLabel(exit);
}

} // namespace kredix
