// Declarations of TLMCompiler: program heading, labels, variables, uses, classes and routines.

#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TInstructionSet.h"
#include "macro/machine/TObjCollect.h"
#include "macro/registry/TKeywords.h"
#include "macro/registry/TScriptRegistry.h"

#include <algorithm>

namespace kredix {

namespace {

void AddFrameLocal(TRoutineFrame& frame, std::int32_t reg)
{
    if (!frame.Locals.empty()) {
        TRegisterRange& last = frame.Locals.back();
        if (last.First + last.Count == reg) {
            ++last.Count;
            return;
        }
    }
    frame.Locals.push_back(TRegisterRange{reg, 1});
}

bool IsDirective(const TToken& token)
{
    return token.Is(kwVirtual) || token.Is(kwOverride) || token.Is(kwDynamic) || token.Is(kwAbstract);
}

} // namespace

// Heading -> ("Program" | "unit") identifier ";"
void TLMCompiler::ParseProgramHeading()
{
    const TToken next = PeekToken();
    if (!next.Is(kwProgram) && !next.Is(kwUnit))
        return;
    GetToken();
    if (!GetToken().Is(tkIdentifier))
        Error(TCompilerMessage::cmProgramNameExpected);
    ExpectSemicolon();
}

// Declarations -> { Label | Var | uses | interface | implementation | type | Routine }
// ended by "Begin" or "End".
void TLMCompiler::ParseDeclarations()
{
    while (true) {
        const TToken next = PeekToken();
        switch (next.Kind) {
        case kwBegin:
        case kwEnd: return;
        case kwLabel: ParseLabelSection(); break;
        case kwVar: ParseVarBlock(); break;
        case kwUses: ParseUses(); break;
        case kwInterface:
        case kwImplementation: GetToken(); break;
        case kwType: ParseTypeDeclaration(); break;
        case kwProcedure:
        case kwFunction: ParseRoutine(); break;
        default: GetToken(); Error(TCompilerMessage::cmDeclarationError);
        }
    }
}

// Label section -> "Label" name {"," name} ";"
void TLMCompiler::ParseLabelSection()
{
    GetToken();
    while (true) {
        if (!GetToken().Is(tkIdentifier))
            Error(TCompilerMessage::cmLabelNameExpected);
        const std::string name = FToken.Text;
        if (FLabelNames.contains(name))
            Error(TCompilerMessage::cmLabelAlreadyDefined, name);
        FLabelNames.emplace(name, NewLabel());
        const TToken& separator = GetToken();
        if (separator.Is(';'))
            return;
        if (!separator.Is(','))
            Error(TCompilerMessage::cmCommaOrDelimiterExpected);
    }
}

// Var section -> "Var" line {line}, until a reserved word follows a line.
void TLMCompiler::ParseVarBlock()
{
    GetToken();
    do {
        ParseVarLine();
    } while (!PeekToken().IsReservedWord());
}

// line -> name {"," name} ":" type-token ";"
void TLMCompiler::ParseVarLine()
{
    std::vector<std::string> names;
    while (true) {
        if (!GetToken().Is(tkIdentifier))
            Error(TCompilerMessage::cmVariableNameExpected);
        std::string name = FToken.Text;
        if (FindScopedSymbol(name).Item != nullptr || std::find(names.begin(), names.end(), name) != names.end())
            Error(TCompilerMessage::cmVariableAlreadyDefined, name);
        if (std::int32_t(names.size()) == MaxNamesPerLine)
            Error(TCompilerMessage::cmTooManyVariables);
        names.push_back(std::move(name));
        const TToken& separator = GetToken();
        if (separator.Is(':'))
            break;
        if (!separator.Is(','))
            Error(TCompilerMessage::cmVariableDeclarationError);
    }
    const std::string typeName = GetToken().Text;
    ExpectSemicolon();
    DeclareVariables(names, typeName);
}

// A register per name, except for names of host objects, which stay the objects.
void TLMCompiler::DeclareVariables(const std::vector<std::string>& names, const std::string& typeName)
{
    for (const std::string& name : names) {
        if (FHostObjects != nullptr && FHostObjects->FindObject(name) != nullptr)
            continue;
        const std::int32_t reg = NewRegister();
        TIdentListItem& item = AddScopedSymbol(name, reg);
        item.TypeName = typeName;
        if (FCurrentFrame != nullptr)
            AddFrameLocal(*FCurrentFrame, reg);
    }
}

// uses -> "uses" identifier {"," identifier} and one more token
void TLMCompiler::ParseUses()
{
    GetToken();
    do {
        if (!GetToken().Is(tkIdentifier))
            Error(TCompilerMessage::cmIdentifierExpected);
        LoadScriptUnit(FToken.Text);
    } while (GetToken().Is(','));
}

// Type section -> "type" {name "=" ("class" | "record") ClassBody}
void TLMCompiler::ParseTypeDeclaration()
{
    GetToken();
    while (PeekToken().Is(tkIdentifier)) {
        const std::string name = GetToken().Text;
        if (!GetToken().Is('='))
            Error(TCompilerMessage::cmTypeDeclarationError, name);
        const TToken& kind = GetToken();
        if (!kind.Is(kwClass) && !kind.Is(kwRecord))
            Error(TCompilerMessage::cmOnlyClassDeclarations);
        ParseClassBody(name);
    }
}

// ClassBody -> ["(" parent ")"] member groups up to ";" or "End" ";"
void TLMCompiler::ParseClassBody(const std::string& className)
{
    std::string parent;
    if (PeekToken().Is('(')) {
        GetToken();
        if (!GetToken().Is(tkIdentifier))
            Error(TCompilerMessage::cmParentNameExpected);
        parent = FToken.Text;
        if (!GetToken().Is(')'))
            Error(TCompilerMessage::cmParentCloseExpected);
    }
    const std::string outerScope = FScope;
    TRoutineFrame* outerFrame = FCurrentFrame;
    FScope = className + ".";
    FCurrentFrame = nullptr;
    ParseMemberDeclarations();
    FScope = outerScope;
    FCurrentFrame = outerFrame;
    RegisterObjectType(className, parent);
    FLastParent = parent;
}

// member group -> [visibility] {field line | routine heading}
void TLMCompiler::ParseMemberDeclarations()
{
    while (true) {
        const TToken next = PeekToken();
        switch (next.Kind) {
        case ';': GetToken(); return;
        case kwEnd:
            GetToken();
            ExpectSemicolon();
            return;
        case kwPrivate:
        case kwPublic:
        case kwProtected:
        case kwPublished: GetToken(); break;
        case kwProcedure:
        case kwFunction: ParseRoutineHeading(); break;
        case kwProperty: GetToken(); Error(TCompilerMessage::cmPropertiesNotImplemented);
        case tkIdentifier: ParseVarLine(); break;
        default: GetToken(); Error(TCompilerMessage::cmDeclarationError);
        }
    }
}

// Routine -> Heading Body
void TLMCompiler::ParseRoutine()
{
    const TDepthGuard guard(*this);
    ParseRoutineBody(ParseRoutineHeading());
}

// Heading -> ("procedure" | "function") name {"." name} ["(" ParameterList ")"] [":" type] ";"
// Directives. A routine seen before (declared in a class body, or forward) keeps its entry.
std::string TLMCompiler::ParseRoutineHeading()
{
    GetToken();
    std::string name = ExpectIdentifier(TCompilerMessage::cmIdentifierExpected).Text;
    name = ParseDottedName(name);
    std::string fullName = FScope + name;
    TIdentListItem* existing = FSymbols.FindId(fullName);
    if (existing == nullptr && name.find('.') != std::string::npos) {
        existing = FSymbols.FindId(name);
        fullName = name;
    }
    if (existing != nullptr && existing->Kind != TSymbolKind::skRoutine)
        Error(TCompilerMessage::cmVariableAlreadyDefined, name);
    TIdentListItem* entry = nullptr;
    TRoutineFrame* frame = nullptr;
    if (existing == nullptr) {
        fullName = FScope + name;
        const std::int32_t label = NewLabel();
        entry = &FSymbols.AddIdent(fullName, label);
        entry->Kind = TSymbolKind::skRoutine;
        frame = &FFrames[label];
        frame->Label = label;
        frame->FirstParam = FRegCount;
    }
    if (PeekToken().Is('('))
        ParseParameterList(fullName, entry, frame);
    if (PeekToken().Is(':')) {
        GetToken();
        const std::string type = GetToken().Text;
        if (entry != nullptr)
            entry->TypeName = type;
    }
    if (entry != nullptr) {
        const std::int32_t result = NewRegister();
        FSymbols.AddIdent(fullName + ".RESULT", result);
        frame->ParamCount = entry->ParamCount;
        frame->ResultRegister = result;
    }
    ExpectSemicolon();
    ParseDirectives();
    return fullName;
}

// ParameterList -> group {";" group} ")" ; group -> ["Var" | "const"] name {"," name} ":" type
void TLMCompiler::ParseParameterList(const std::string& routine, TIdentListItem* entry, TRoutineFrame* frame)
{
    GetToken();
    if (PeekToken().Is(')')) {
        GetToken();
        return;
    }
    std::int32_t count = 0;
    while (true) {
        const TToken& first = GetToken();
        const bool isVar = first.Is(kwVar);
        if (isVar || first.Is(kwConst))
            ExpectIdentifier(TCompilerMessage::cmIdentifierExpected);
        else if (!first.Is(tkIdentifier))
            Error(TCompilerMessage::cmMethodParametersError);
        std::vector<std::string> names{FToken.Text};
        while (true) {
            const TToken& separator = GetToken();
            if (separator.Is(':'))
                break;
            if (!separator.Is(','))
                Error(TCompilerMessage::cmMethodDeclarationError);
            names.push_back(ExpectIdentifier(TCompilerMessage::cmIdentifierExpected).Text);
        }
        const std::string typeName = GetToken().Text;
        count += std::int32_t(names.size());
        if (count > MaxRoutineParams)
            Error(TCompilerMessage::cmTooManyParameters);
        if (entry != nullptr) {
            for (const std::string& name : names) {
                const std::int32_t reg = NewRegister();
                FSymbols.AddIdent(routine + "." + name, reg).TypeName = typeName;
                ++entry->ParamCount;
                entry->ParamKinds.push_back(isVar ? 1 : 0);
                entry->ParamNames.push_back(name);
                frame->VarParams.push_back(isVar);
            }
        }
        const TToken& close = GetToken();
        if (close.Is(')'))
            return;
        if (!close.Is(';'))
            Error(TCompilerMessage::cmDelimiterExpected);
    }
}

// Directives -> up to two of "virtual", "override", "dynamic", "abstract", each with ";"
void TLMCompiler::ParseDirectives()
{
    for (int i = 0; i < 2 && IsDirective(PeekToken()); ++i) {
        GetToken();
        ExpectSemicolon();
    }
}

// Body -> "forward" ";" | Declarations Block ";"
void TLMCompiler::ParseRoutineBody(const std::string& routine)
{
    if (PeekToken().Is(kwForward)) {
        GetToken();
        ExpectSemicolon();
        return;
    }
    const std::int32_t label = FSymbols.FindId(routine)->Number;
    const auto found = FFrames.find(label);
    TRoutineFrame* frame = found == FFrames.end() ? nullptr : &found->second;
    const std::string outerScope = FScope;
    TRoutineFrame* outerFrame = FCurrentFrame;
    const std::int32_t outerHighWater = FHighWater;
    FScope = routine + ".";
    FCurrentFrame = frame;
    ParseDeclarations();
    DefineLabel(label);
    MarkReferenced(label);
    const std::int32_t bodyStart = FRegCount;
    FHighWater = FRegCount;
    ParseCompound();
    if (frame != nullptr)
        frame->Temporaries = TRegisterRange{bodyStart, FHighWater - bodyStart};
    FHighWater = std::max(outerHighWater, FHighWater);
    FScope = outerScope;
    FCurrentFrame = outerFrame;
    Emit(opRet, 0, 0);
    ExpectSemicolon();
}

void TLMCompiler::ExpectSemicolon()
{
    if (!GetToken().Is(';'))
        Error(TCompilerMessage::cmDelimiterExpected);
}

void TLMCompiler::ExpectOpenBracket()
{
    const TToken& t = GetToken();
    if (!t.Is('(') && !t.Is('['))
        Error(TCompilerMessage::cmOpenBracketExpected);
}

void TLMCompiler::ExpectCloseBracket()
{
    const TToken& t = GetToken();
    if (!t.Is(')') && !t.Is(']'))
        Error(TCompilerMessage::cmCloseBracketExpected);
}

void TLMCompiler::ExpectComma()
{
    if (!GetToken().Is(','))
        Error(TCompilerMessage::cmCommaExpected);
}

const TToken& TLMCompiler::ExpectIdentifier(TCompilerMessage id)
{
    const TToken& t = GetToken();
    if (!t.Is(tkIdentifier))
        Error(id);
    return t;
}

std::string TLMCompiler::ParseDottedName(const std::string& first)
{
    std::string name = first;
    while (PeekToken().Is('.')) {
        GetToken();
        name += '.';
        name += ExpectIdentifier(TCompilerMessage::cmIdentifierExpected).Text;
    }
    return name;
}

} // namespace kredix
