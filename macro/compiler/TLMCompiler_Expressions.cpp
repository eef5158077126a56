// Expressions of TLMCompiler. Every routine returns the register that holds its value; a binary
// operation leaves its result in the register of its left operand.

#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TInstructionSet.h"
#include "macro/machine/TObjCollect.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TKeywords.h"
#include "macro/registry/TScriptRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kredix {

namespace {

bool AllDecimal(const std::string& digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Expression -> Relation
std::int32_t TLMCompiler::ParseExpression()
{
    return ParseRelation();
}

// Relation -> SimpleExpression [("=" | "<>" | "<" | "<=" | ">" | ">=") SimpleExpression]
std::int32_t TLMCompiler::ParseRelation()
{
    const std::int32_t left = ParseSimpleExpression();
    const TToken next = PeekToken();
    std::int32_t op = -1;
    if (next.Is('=')) {
        GetToken();
        op = opEQ;
    } else if (next.Is('<')) {
        GetToken();
        const TToken after = PeekToken();
        op = after.Is('=') ? opLE : (after.Is('>') ? opNE : opLT);
        if (op != opLT)
            GetToken();
    } else if (next.Is('>')) {
        GetToken();
        op = PeekToken().Is('=') ? opGE : opGT;
        if (op == opGE)
            GetToken();
    }
    if (op < 0)
        return left;
    Emit(op, left, ParseSimpleExpression());
    return left;
}

// SimpleExpression -> Term {("+" | "-" | "Or" | "Xor") Term}
std::int32_t TLMCompiler::ParseSimpleExpression()
{
    const std::int32_t left = ParseTerm();
    while (true) {
        std::int32_t op = -1;
        switch (PeekToken().Kind) {
        case '+': op = opAdd; break;
        case '-': op = opSub; break;
        case kwOr: op = opOr; break;
        case kwXor: op = opXor; break;
        default: return left;
        }
        GetToken();
        Emit(op, left, ParseTerm());
    }
}

// Term -> Factor {("*" | "/" | "And" | "Shl" | "Shr" | "Div" | "Mod") Factor}
std::int32_t TLMCompiler::ParseTerm()
{
    const std::int32_t left = ParseFactor();
    while (true) {
        std::int32_t op = -1;
        switch (PeekToken().Kind) {
        case '*': op = opMul; break;
        case '/': op = opRDiv; break;
        case kwAnd: op = opAnd; break;
        case kwShl: op = opShl; break;
        case kwShr: op = opShr; break;
        case kwDiv: op = opDiv; break;
        case kwMod: op = opMod; break;
        default: return left;
        }
        GetToken();
        Emit(op, left, ParseFactor());
    }
}

// Factor -> strings | "#" code | number | "$" digits | 0Xhh | "(" Expression ")" | "+" Factor
//         | "-" Factor | "Not" Factor | True | False | Nil | constant | "[" elements "]" | name
std::int32_t TLMCompiler::ParseFactor()
{
    const TDepthGuard guard(*this);
    const TToken t = GetToken();
    switch (t.Kind) {
    case tkString: return ParseStringChain(t);
    case '#': return LoadConst(TValue::Text(ParseCharCode()));
    case tkDigits: return ParseNumber(t);
    case '$':
        if (!GetToken().Is(tkDigits))
            Error(TCompilerMessage::cmHexConstantError);
        return LoadConst(TValue::Integer(HexTextToInt(FToken.Text)));
    case tkHexNumber: return LoadConst(TValue::Integer(HexTextToInt(t.Text)));
    case '(': {
        const std::int32_t r = ParseExpression();
        const TToken& close = GetToken();
        if (!close.Is(')') && !close.Is(']'))
            Error(TCompilerMessage::cmCloseBracketExpected);
        return r;
    }
    case '+': return ParseFactor();
    case '-': {
        const std::int32_t r = ParseFactor();
        Emit(opNeg, r, 0);
        return r;
    }
    case kwNot: {
        const std::int32_t r = ParseFactor();
        Emit(opNot, r, 0);
        return r;
    }
    case kwTrue: return LoadConst(TValue::Boolean(true));
    case kwFalse: return LoadConst(TValue::Boolean(false));
    case kwNil: return LoadConst(TValue::Integer(0));
    case tkConstant: return LoadConst(*ScriptRegistry().Constant(t.Index));
    case '[': return ParseArrayElements(true);
    case tkIdentifier: return ParseNameFactor(t.Text);
    default: Error(TCompilerMessage::cmExpressionExpected);
    }
}

// strings -> string {string | "#" digits}: joined without separator.
std::int32_t TLMCompiler::ParseStringChain(const TToken& first)
{
    std::string text = first.Text;
    while (true) {
        const TToken next = PeekToken();
        if (next.Is(tkString)) {
            GetToken();
            text += next.Text;
        } else if (next.Is('#')) {
            GetToken();
            text += ParseCharCode();
        } else {
            return LoadConst(TValue::Text(text));
        }
    }
}

// The digits after "#": one character, the low byte of their decimal value.
std::string TLMCompiler::ParseCharCode()
{
    if (!GetToken().Is(tkDigits) || !AllDecimal(FToken.Text))
        Error(TCompilerMessage::cmStringConstantError);
    unsigned code = 0;
    for (char c : FToken.Text)
        code = (code * 10 + unsigned(c - '0')) & 0xFFu;
    return std::string(1, char(code));
}

// number -> digits ["." digits]: a 32-bit integer, or a double with the fraction.
std::int32_t TLMCompiler::ParseNumber(const TToken& digits)
{
    if (!AllDecimal(digits.Text))
        Error(TCompilerMessage::cmBadIdentifier, digits.Text);
    if (PeekToken().Is('.')) {
        GetToken();
        if (!GetToken().Is(tkDigits) || !AllDecimal(FToken.Text))
            Error(TCompilerMessage::cmRealConstantError);
        const std::string text = digits.Text + "." + FToken.Text;
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || !std::isfinite(value))
            Error(TCompilerMessage::cmRealConstantError);
        return LoadConst(TValue::Double(value));
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.Text.data(), digits.Text.data() + digits.Text.size(), value);
    if (ec != std::errc())
        Error(TCompilerMessage::cmIntegerOutOfRange, digits.Text);
    return LoadConst(TValue::Integer(value));
}

// name -> identifier {"." identifier} [Arguments]: a host object, a variable of a routine's own
// scope, a dynamic variable, a script variable, or a call.
std::int32_t TLMCompiler::ParseNameFactor(const std::string& first)
{
    std::string name = first;
    if (PeekToken().Is('.'))
        name = ResolveObjectPrefix(name);
    name = ParseDottedName(name);
    const TToken next = PeekToken();
    if (next.Is('(') || next.Is('['))
        return CompileHostCall(name, false);
    if (FHostObjects != nullptr)
        if (const TObjItem* object = FHostObjects->FindObject(name))
            return LoadConst(TValue::Integer(std::int32_t(object->Object)));
    const TFoundSymbol symbol = FindScopedSymbol(name);
    // A routine's own names (its result, parameters, locals) come before dynamic variables, so
    // that "Result" inside a routine reads the routine's result, as assigning it writes it.
    if (symbol.Item != nullptr && symbol.Local)
        return ReadSymbol(*symbol.Item);
    const TDynaVars::TFound dynamic = DynaVars().FindVariable(name, FOwner);
    if (dynamic.Provider >= 0) {
        const std::int32_t r = NewRegister();
        Emit(opDynGet, dynamic.Variable, dynamic.Provider);
        Emit(opCarry, r, 0);
        return r;
    }
    if (symbol.Item != nullptr)
        return ReadSymbol(*symbol.Item);
    return CompileHostCall(name, false);
}

std::int32_t TLMCompiler::ReadSymbol(const TIdentListItem& item)
{
    if (item.Kind == TSymbolKind::skRoutine)
        Error(TCompilerMessage::cmInvalidProcedureUsage);
    const std::int32_t r = NewRegister();
    Emit(opMov, r, item.Number);
    return r;
}

// elements -> [Expression {"," Expression}], closed by "]" when the constructor has its own
// brackets, else ended before the call's closing bracket. Element 0 of the array is the count.
std::int32_t TLMCompiler::ParseArrayElements(bool ownBrackets)
{
    const std::int32_t array = NewRegister();
    std::vector<std::int32_t> elements;
    auto addElement = [&] {
        if (std::int32_t(elements.size()) == MaxArrayElements)
            Error(TCompilerMessage::cmTooManyElements);
        elements.push_back(ParseExpression());
    };
    if (ownBrackets) {
        if (PeekToken().Is(']'))
            GetToken();
        else
            while (true) {
                addElement();
                const TToken& separator = GetToken();
                if (separator.Is(']'))
                    break;
                if (!separator.Is(','))
                    Error(TCompilerMessage::cmArrayCloseExpected, separator.ValueText());
            }
    } else {
        const TToken next = PeekToken();
        if (!next.Is(')') && !next.Is(']'))
            while (true) {
                addElement();
                if (!PeekToken().Is(','))
                    break;
                GetToken();
            }
    }
    EmitArray(array, elements);
    return array;
}

void TLMCompiler::EmitArray(std::int32_t array, const std::vector<std::int32_t>& elements)
{
    const auto n = std::int32_t(elements.size());
    Emit(opNewArray, array, n);
    const std::int32_t count = LoadConst(TValue::Integer(n));
    Emit(opArrayPut, 0, count);
    Emit(0, array, 0);
    for (std::int32_t i = 0; i < n; ++i) {
        Emit(opArrayPut, i + 1, elements[std::size_t(i)]);
        Emit(0, array, 0);
    }
}

} // namespace kredix
