#pragma once
// Every English text of the macro language: the compiler's string table (by its numbers), the
// fixed texts of the compiled-program reader and of the register machine, and the texts of our
// own checks; and the Polish texts of script runs (RunText). Tests compare against these constants.

#include <QString>
#include <string_view>

namespace kredix {

// The compiler's messages, numbered as in the program's string table.
enum class TCompilerMessage : int {
    cmEofInComment = 3,
    cmEofInString = 4,
    cmDelimiterExpected = 5,
    cmOpenBracketExpected = 6,
    cmCloseBracketExpected = 7,
    cmCommaExpected = 8,
    cmUnknownIdentifier = 9,
    cmBeginExpected = 10,
    cmEndExpected = 11,
    cmUnknownConstantType = 12,
    cmLinkError = 13,
    cmIdentifierExpected = 14,
    cmLabelNameExpected = 15,
    cmLabelNotDefined = 16,
    cmVariableNameExpected = 17,
    cmVariableNotDefined = 18,
    cmElseExpected = 19,
    cmThenExpected = 20,
    cmColonExpected = 21,
    cmEqualExpected = 22,
    cmSyntaxError = 23,
    cmBadIdentifierName = 24,
    cmBadIdentifier = 25,
    cmArrayOpenExpected = 26,
    cmArrayCloseExpected = 27,
    cmInvalidFunctionUsage = 28,
    cmInvalidProcedureUsage = 29,
    cmUnsupportedParameterType = 30,
    cmResultNotFound = 31,
    cmProcedureNotFound = 32,
    cmHexConstantError = 33,
    cmRealConstantError = 34,
    cmStringConstantError = 35,
    cmProgramNameExpected = 36,
    cmMethodDeclarationError = 37,
    cmMethodParametersError = 38,
    cmPropertiesNotImplemented = 39,
    cmParentNameExpected = 40,
    cmParentCloseExpected = 41,
    cmOnlyClassDeclarations = 42,
    cmTypeDeclarationError = 43,
    cmVariableAlreadyDefined = 44,
    cmVariableDeclarationError = 45,
    cmLabelAlreadyDefined = 46,
    cmCommaOrDelimiterExpected = 47,
    cmDeclarationError = 48,
    cmDoExpected = 49,
    cmUntilExpected = 50,
    cmToOrDowntoExpected = 51,
    cmUnitAlreadyDefined = 53,
    cmUnitDeclarationError = 54,
    cmFunctionAlreadyDefined = 55,
    // Our own checks, beyond the string table.
    cmIntegerOutOfRange = 101,
    cmTooManyRegisters = 102,
    cmTooManyVariables = 103,
    cmTooManyElements = 104,
    cmTooManyParameters = 105,
    cmRoutineWithoutBody = 106,
    cmExpressionExpected = 107,
    cmNestingTooDeep = 108,
};

// The text of a compiler message, "%s" where a name or value is inserted.
std::string_view CompilerMessageText(TCompilerMessage id);

namespace MacroText {

// The compiled-program reader.
inline constexpr std::string_view BadHeader = "Bad header";
inline constexpr std::string_view UnknownReaderType = "Unknown reader type";
inline constexpr std::string_view StreamReadError = "Stream read error";

// The register machine.
inline constexpr std::string_view InvalidOpcode = "Invalid opcode";
inline constexpr std::string_view UnknownUserFunction = "Unknown user Function";
inline constexpr std::string_view StackOverflow = "Stack overflow";
inline constexpr std::string_view InvalidRegister = "Invalid register number";
inline constexpr std::string_view InvalidLabel = "Invalid label number";
inline constexpr std::string_view InvalidConstant = "Invalid constant number";
inline constexpr std::string_view InvalidProgramCounter = "Program counter out of range";
inline constexpr std::string_view InvalidObjectReference = "Invalid object reference";
inline constexpr std::string_view InvalidArrayIndex = "Invalid array index";

// Value operations.
inline constexpr std::string_view InvalidVariantOperation = "Invalid variant operation";
inline constexpr std::string_view InvalidVariantConversion = "Invalid variant type conversion";
inline constexpr std::string_view DivisionByZero = "Division by zero";
inline constexpr std::string_view TextTooLong = "Text too long";

// Registries and their helpers.
inline constexpr std::string_view TooManyArguments = "too many arguments";

// The script component.
inline constexpr std::string_view CompileBeforeRun = "Compile before run";
inline constexpr std::string_view InvalidParamChar = " - invalid ParamChar value";
inline constexpr std::string_view FileNotFound = "File %1 not found";
inline constexpr std::string_view InvalidClassTypecast = "Invalid class typecast";
inline constexpr std::string_view ScriptBusy = "Script is already running";

} // namespace MacroText

// The texts of script runs that the user reads (Polish): the name of a run, as the stop window, the
// stop report and the nesting error give it (the genitive of "the run of ..."), and those messages.
namespace RunText {

// %1 the macro's file or its first statement.
inline const QString OfMacro = QStringLiteral("makra „%1”");
// %1 the form file.
inline const QString OfForm = QStringLiteral("formularza „%1”");
// %1 the method's full name (class.method).
inline const QString OfEvent = QStringLiteral("metody zdarzenia %1");
// %1 the script component's name.
inline const QString OfScript = QStringLiteral("skryptu %1");
// The macro text an import or the TrueType text conversion writes.
inline const QString OfGeneratedText = QStringLiteral("wygenerowanego makra");
// The report of a run the user stopped (TRunWatch), an information, not an error: %1 the run.
inline const QString Stopped = QStringLiteral("Przerwano wykonywanie %1.");
// Script runs started within script runs (TNestedRunGuard): %1 the bound, %2 the run refused.
inline const QString TooManyNested =
    QStringLiteral("Zbyt wiele skryptów uruchomionych jeden w drugim (ponad %1) przy uruchamianiu %2.");

} // namespace RunText

namespace MacroText {

// Host routines and drawing commands: "%s" is the routine's name.
inline constexpr std::string_view NoScriptDrawing = "%s: there is no drawing to act on";
inline constexpr std::string_view ArgumentOutOfRange = "%s: argument out of range";
inline constexpr std::string_view WrongObjectClass = "%s: object of the wrong class";
inline constexpr std::string_view NotAvailable = "%s: not available";

} // namespace MacroText

// Latin-1/ASCII texts above as a QString.
QString MacroString(std::string_view text);

// A text with its first "%s" (or "%S") replaced by arg.
std::string FormatMessage(std::string_view format, std::string_view arg);

} // namespace kredix
