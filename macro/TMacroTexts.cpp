#include "macro/TMacroTexts.h"

#include <string>

namespace kredix {

std::string_view CompilerMessageText(TCompilerMessage id)
{
    using M = TCompilerMessage;
    switch (id) {
    case M::cmEofInComment: return "Unexpected EOF in comment block";
    case M::cmEofInString: return "Unexpected EOF in string constant declaration";
    case M::cmDelimiterExpected: return "Oparator delimeter expected";
    case M::cmOpenBracketExpected: return "( expected";
    case M::cmCloseBracketExpected: return ") expected";
    case M::cmCommaExpected: return "Comma expected";
    case M::cmUnknownIdentifier: return "Unknown identifier: %s";
    case M::cmBeginExpected: return "BEGIN expected";
    case M::cmEndExpected: return "END expected";
    case M::cmUnknownConstantType: return "Unknown variable type during writing program";
    case M::cmLinkError: return "Link Error";
    case M::cmIdentifierExpected: return "Identifier expected";
    case M::cmLabelNameExpected: return "Label name expected";
    case M::cmLabelNotDefined: return "Label <%s> not defined";
    case M::cmVariableNameExpected: return "Variable name expected";
    case M::cmVariableNotDefined: return "Variable <%s> not defined";
    case M::cmElseExpected: return "ELSE expected";
    case M::cmThenExpected: return "THEN expected";
    case M::cmColonExpected: return "Colon expected";
    case M::cmEqualExpected: return "= expected";
    case M::cmSyntaxError: return "Syntax error in  (%s): %s.";
    case M::cmBadIdentifierName: return "Bad identifier name <%s>";
    case M::cmBadIdentifier: return "Bad identifier <%s>";
    case M::cmArrayOpenExpected: return "[ expected but %s found";
    case M::cmArrayCloseExpected: return "] expected but %s found";
    case M::cmInvalidFunctionUsage: return "Invalid function usage";
    case M::cmInvalidProcedureUsage: return "Invalid procedure usage";
    case M::cmUnsupportedParameterType: return "Unsupported parameter type";
    case M::cmResultNotFound: return "Variable Result not found for %s";
    case M::cmProcedureNotFound: return "Procedure %s not found";
    case M::cmHexConstantError: return "Hex constant declaration error";
    case M::cmRealConstantError: return "Real constant declaration error";
    case M::cmStringConstantError: return "String constant declaration error";
    case M::cmProgramNameExpected: return "Program name expected";
    case M::cmMethodDeclarationError: return "Method declaration error";
    case M::cmMethodParametersError: return "Method parameters declaration error";
    case M::cmPropertiesNotImplemented: return "Properties not implemented";
    case M::cmParentNameExpected: return "Parent name expected";
    case M::cmParentCloseExpected: return ") Expected";
    case M::cmOnlyClassDeclarations: return "Only class declarations allowed";
    case M::cmTypeDeclarationError: return "%s declaration  error";
    case M::cmVariableAlreadyDefined: return "Variable <%s> already defined";
    case M::cmVariableDeclarationError: return "Error in variable declaration block";
    case M::cmLabelAlreadyDefined: return "Label <%s> already defined";
    case M::cmCommaOrDelimiterExpected: return "Comma or delimeter expected";
    case M::cmDeclarationError: return "Error in declaration block";
    case M::cmDoExpected: return "DO expected";
    case M::cmUntilExpected: return "UNTIL Expected";
    case M::cmToOrDowntoExpected: return "TO or DOWNTO expected";
    case M::cmUnitAlreadyDefined: return "Unit %s already defined";
    case M::cmUnitDeclarationError: return "Unit declaration error";
    case M::cmFunctionAlreadyDefined: return "Function %S already defined";
    case M::cmIntegerOutOfRange: return "Integer constant <%s> out of range";
    case M::cmTooManyRegisters: return "Program needs more than 1000 registers";
    case M::cmTooManyVariables: return "More than 201 variables in one declaration";
    case M::cmTooManyElements: return "More than 201 array elements";
    case M::cmTooManyParameters: return "More than 101 parameters";
    case M::cmRoutineWithoutBody: return "Link Error: %s has no body";
    case M::cmExpressionExpected: return "Expression expected";
    case M::cmNestingTooDeep: return "Program nested too deeply";
    }
    return "";
}

QString MacroString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string FormatMessage(std::string_view format, std::string_view arg)
{
    std::string text(format);
    auto at = text.find("%s");
    if (at == std::string::npos)
        at = text.find("%S");
    if (at != std::string::npos)
        text.replace(at, 2, arg);
    return text;
}

} // namespace kredix
