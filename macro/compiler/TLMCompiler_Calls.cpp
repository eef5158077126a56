// Names, calls and assignments of TLMCompiler: object prefixes, the class chain of host members,
// host routine calls with their argument kinds, script routine calls, property setters.

#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TInstructionSet.h"
#include "macro/machine/TObjCollect.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TScriptRegistry.h"

namespace kredix {

namespace {

// More steps than any class tree has; a cycle of script-declared parents ends here.
constexpr int kMaxClassChain = 256;

} // namespace

// The first identifier of a dotted name: a host object or a script variable of a registered
// class sets the object context and is replaced by its class name.
std::string TLMCompiler::ResolveObjectPrefix(const std::string& identifier)
{
    if (FHostObjects != nullptr) {
        if (const TObjItem* object = FHostObjects->FindObject(identifier)) {
            FContext = TObjectContext{TContextKind::Object, std::int32_t(object->Object)};
            LoadScriptUnit(object->ClassName);
            return object->ClassName;
        }
    }
    const TFoundSymbol symbol = FindScopedSymbol(identifier);
    if (symbol.Item != nullptr && symbol.Item->Kind == TSymbolKind::skVariable && !symbol.Item->TypeName.empty()
        && IsScriptObjectType(symbol.Item->TypeName)) {
        FContext = TObjectContext{TContextKind::Register, symbol.Item->Number};
        return symbol.Item->TypeName;
    }
    FContext = TObjectContext{};
    return identifier;
}

// A registered routine of that name; when the name is CLASS.MEMBER and none is registered, the
// same member of the parent class, the grandparent, and so on.
std::int32_t TLMCompiler::FindAlongClassChain(std::string name) const
{
    const TScriptRegistry& registry = ScriptRegistry();
    for (int step = 0; step < kMaxClassChain; ++step) {
        const std::int32_t routine = registry.FindRoutine(name);
        if (routine >= 0)
            return routine;
        const auto dot = name.find('.');
        if (dot == std::string::npos)
            return -1;
        const std::string parent = registry.ParentOf(std::string_view(name).substr(0, dot));
        if (parent.empty())
            return -1;
        name = parent + name.substr(dot);
    }
    return -1;
}

std::int32_t TLMCompiler::FindPropertySetter(const std::string& name) const
{
    if (name.find('.') == std::string::npos)
        return -1;
    return FindAlongClassChain(name + "_SET");
}

void TLMCompiler::EmitObjectContext(const TObjectContext& context)
{
    if (context.Kind == TContextKind::Object)
        Emit(opSelfConst, context.Value, 0);
    else if (context.Kind == TContextKind::Register)
        Emit(opSelfReg, context.Value, 0);
}

// The carrier words of a host call: three argument registers to a word, unused fields 0.
void TLMCompiler::EmitArgumentWords(const std::vector<std::int32_t>& registers)
{
    auto at = [&](std::size_t k) { return k < registers.size() ? registers[k] : 0; };
    for (std::int32_t w = 0; w < ArgumentWords(std::int32_t(registers.size())); ++w)
        Emit(at(std::size_t(w) * 3), at(std::size_t(w) * 3 + 1), at(std::size_t(w) * 3 + 2));
}

// Assignment: to a script variable, a dynamic variable, or through a property setter.
void TLMCompiler::CompileAssignment(const std::string& name)
{
    const TObjectContext context = FContext;
    const std::int32_t counter = FRegCount;
    const TFoundSymbol symbol = FindScopedSymbol(name);
    if (symbol.Item != nullptr && symbol.Item->Kind == TSymbolKind::skVariable) {
        const std::int32_t target = symbol.Item->Number;
        Emit(opMov, target, ParseExpression());
        ReleaseTo(counter);
        return;
    }
    const TDynaVars::TFound dynamic = DynaVars().FindVariable(name, FOwner);
    if (dynamic.Provider >= 0) {
        const std::int32_t value = ParseExpression();
        Emit(opDynSet, dynamic.Variable, dynamic.Provider);
        Emit(opCarry, value, 0);
        ReleaseTo(counter);
        return;
    }
    const std::int32_t setter = FindPropertySetter(name);
    if (setter < 0)
        Error(TCompilerMessage::cmVariableNotDefined, name);
    const std::int32_t value = ParseExpression();
    EmitObjectContext(context);
    Emit(opCallHost, CounterRegister(), setter);
    const std::int32_t paramCount = ScriptRegistry().Routine(setter)->ParamCount;
    std::vector<std::int32_t> arguments(std::size_t(paramCount), 0);
    if (paramCount > 0)
        arguments[0] = value;
    EmitArgumentWords(arguments);
    ReleaseTo(counter);
}

// Call of NAME: a script routine, or a host routine (in a statement first NAME_VET) along the
// class chain. Returns the register that receives the call's value.
std::int32_t TLMCompiler::CompileHostCall(const std::string& name, bool statement)
{
    const TObjectContext context = FContext;
    const TFoundSymbol symbol = FindScopedSymbol(name);
    if (symbol.Item != nullptr && symbol.Item->Kind == TSymbolKind::skRoutine) {
        const std::int32_t result = CompileScriptCall(symbol.FullName, *symbol.Item);
        const std::int32_t value = NewRegister();
        Emit(opMov, value, result);
        return value;
    }
    std::int32_t routine = statement ? FindAlongClassChain(name + "_VET") : -1;
    if (routine < 0)
        routine = FindAlongClassChain(name);
    if (routine < 0)
        Error(TCompilerMessage::cmUnknownIdentifier, name);
    const TFunListItem& item = *ScriptRegistry().Routine(routine);
    const std::int32_t n = item.ParamCount;
    if (n > 0)
        ExpectOpenBracket();
    if (item.IsProcedure && !statement)
        Error(TCompilerMessage::cmInvalidProcedureUsage);
    const std::int32_t counter = FRegCount;
    std::vector<std::int32_t> arguments;
    for (std::int32_t i = 0; i < n; ++i) {
        const TParamKind kind = item.Kinds[std::size_t(i)];
        if (i > 0 && kind != TParamKind::pkBracket)
            ExpectComma();
        switch (kind) {
        case TParamKind::pkValue: arguments.push_back(ParseExpression()); break;
        case TParamKind::pkVar: arguments.push_back(ParseVarArgument()); break;
        case TParamKind::pkArray: arguments.push_back(ParseArrayArgument(n)); break;
        case TParamKind::pkBracket:
            if (i != n - 1)
                Error(TCompilerMessage::cmUnsupportedParameterType);
            arguments.push_back(ParseBracketAssignment());
            break;
        default: Error(TCompilerMessage::cmUnsupportedParameterType);
        }
    }
    ReleaseTo(counter);
    EmitObjectContext(context);
    const std::int32_t result = statement ? CounterRegister() : NewRegister();
    Emit(opCallHost, result, routine);
    EmitArgumentWords(arguments);
    if (n > 0 && item.Kinds.back() != TParamKind::pkBracket)
        ExpectCloseBracket();
    return result;
}

// A variable argument: a declared script variable, whose register is the argument.
std::int32_t TLMCompiler::ParseVarArgument()
{
    if (!GetToken().Is(tkIdentifier))
        Error(TCompilerMessage::cmVariableNameExpected);
    const std::string name = FToken.Text;
    const TFoundSymbol symbol = FindScopedSymbol(name);
    if (symbol.Item == nullptr || symbol.Item->Kind != TSymbolKind::skVariable)
        Error(TCompilerMessage::cmVariableNotDefined, name);
    return symbol.Item->Number;
}

// An array argument: "[" elements "]", where the brackets may be left out by a routine whose
// only parameter it is.
std::int32_t TLMCompiler::ParseArrayArgument(std::int32_t paramCount)
{
    if (PeekToken().Is('[')) {
        GetToken();
        return ParseArrayElements(true);
    }
    if (paramCount > 1) {
        GetToken();
        Error(TCompilerMessage::cmArrayOpenExpected, FToken.ValueText());
    }
    return ParseArrayElements(false);
}

// A bracket assignment: the call's closing bracket, ":=" and the value.
std::int32_t TLMCompiler::ParseBracketAssignment()
{
    ExpectCloseBracket();
    if (!GetToken().Is(':'))
        Error(TCompilerMessage::cmColonExpected);
    if (!GetToken().Is('='))
        Error(TCompilerMessage::cmEqualExpected);
    return ParseExpression();
}

// Call of script routine R: every argument is evaluated first, then moved into R's parameter
// registers right before the call, so that a call inside an argument cannot overwrite the
// parameters of the call around it. Variable parameters are copied back after the call. The
// call's value is R's result register.
std::int32_t TLMCompiler::CompileScriptCall(const std::string& fullName, const TIdentListItem& routine)
{
    const std::int32_t n = routine.ParamCount;
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;      // parameter, argument
    std::vector<std::pair<std::int32_t, std::int32_t>> writeBacks; // argument, parameter
    if (n > 0) {
        ExpectOpenBracket();
        for (std::int32_t i = 0; i < n; ++i) {
            if (i > 0)
                ExpectComma();
            const bool isVar = routine.ParamKinds[std::size_t(i)] == 1;
            const std::int32_t argument = isVar ? ParseVarArgument() : ParseExpression();
            const std::string paramName = fullName + "." + routine.ParamNames[std::size_t(i)];
            const TIdentListItem* param = FSymbols.FindId(paramName);
            if (param == nullptr)
                Error(TCompilerMessage::cmProcedureNotFound, paramName);
            moves.emplace_back(param->Number, argument);
            if (isVar)
                writeBacks.emplace_back(argument, param->Number);
        }
        ExpectCloseBracket();
    }
    for (const auto& [param, argument] : moves)
        Emit(opMov, param, argument);
    const TIdentListItem* result = FSymbols.FindId(fullName + ".RESULT");
    if (result == nullptr)
        Error(TCompilerMessage::cmResultNotFound, fullName);
    Emit(opCall, routine.Number, 0);
    FCalledRoutines.emplace(routine.Number, fullName);
    for (const auto& [argument, param] : writeBacks)
        Emit(opMov, argument, param);
    return result->Number;
}

} // namespace kredix
