// Every compiler message a program can provoke, with the exact text and line number.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;
using M = kredix::TCompilerMessage;

namespace {

struct TErrorCase {
    std::string Source;
    int Line;
    M Id;
    std::string Arg;
};

std::ostream& operator<<(std::ostream& os, const TErrorCase& c)
{
    return os << c.Source.substr(0, 60);
}

QString ErrorOfCompiling(const std::string& source)
{
    QByteArray out;
    TLMCompiler compiler(source, &out);
    try {
        compiler.Compile();
    } catch (const ECompilerError& e) {
        EXPECT_TRUE(out.isEmpty()) << "a failed compilation wrote its program";
        return e.Message();
    }
    return QString();
}

class CompileError : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(CompileError, GivesMessageAndLine)
{
    RegisterTestHostUnit();
    const TErrorCase& c = GetParam();
    EXPECT_EQ(ErrorOfCompiling(c.Source), CompileMessage(c.Line, c.Id, c.Arg));
}

std::string Repeat(const std::string& piece, int count, const std::string& separator = "")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? separator : "") + piece + (piece == "v" || piece == "e" ? std::to_string(i) : "");
    return text;
}

// "var" on line 1, then lines of perLine distinct names each.
std::string ManyVariables(int lines, int perLine)
{
    std::string text = "var\n";
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < perLine; ++i)
            text += (i > 0 ? ", l" : "l") + std::to_string(l) + "v" + std::to_string(i);
        text += ": Integer;\n";
    }
    return text + "begin end.";
}

const std::string V = "var x, y: Variant; i: Integer;\n";

const TErrorCase kErrors[] = {
    {"begin { open", 1, M::cmEofInComment, ""},
    {V + "begin\nx := 'open", 3, M::cmEofInString, ""},
    {V + "begin x := 1\n y := 2 end.", 3, M::cmDelimiterExpected, ""},
    {V + "begin x := 1\r\n y := 2 end.", 3, M::cmDelimiterExpected, ""},
    {"program p begin end.", 1, M::cmDelimiterExpected, ""},
    {"procedure P begin end; begin end.", 1, M::cmDelimiterExpected, ""},
    {"begin TestInc x end.", 1, M::cmOpenBracketExpected, ""},
    {V + "begin x := (1 + 2; end.", 2, M::cmCloseBracketExpected, ""},
    {V + "begin x := TestSum4(1, 2, 3, 4; end.", 2, M::cmCloseBracketExpected, ""},
    {V + "begin x := TestSum4(1 2, 3, 4) end.", 2, M::cmCommaExpected, ""},
    {"begin Foo end.", 1, M::cmUnknownIdentifier, "FOO"},
    {V + "begin x := 1;; end.", 2, M::cmUnknownIdentifier, "0"},
    {"begin else end.", 1, M::cmUnknownIdentifier, "ELSE"},
    {V + "begin x := TestNull end.", 2, M::cmUnknownConstantType, ""},
    {"label L1; begin L1: end.", 1, M::cmLinkError, ""},
    {"label L1; begin goto L1 end.\n\n", 3, M::cmLinkError, ""},
    {V + "begin x.1 := 2 end.", 2, M::cmIdentifierExpected, ""},
    {"uses 1; begin end.", 1, M::cmIdentifierExpected, ""},
    {"procedure 1; begin end; begin end.", 1, M::cmIdentifierExpected, ""},
    {"label 1; begin end.", 1, M::cmLabelNameExpected, ""},
    {"begin goto 5 end.", 1, M::cmLabelNameExpected, ""},
    {"begin goto L1 end.", 1, M::cmLabelNotDefined, "L1"},
    {"begin L2: end.", 1, M::cmLabelNotDefined, "L2"},
    {"var 1: Integer; begin end.", 1, M::cmVariableNameExpected, ""},
    {"begin for 1 := 1 to 2 do ; end.", 1, M::cmVariableNameExpected, ""},
    {"begin TestInc(1) end.", 1, M::cmVariableNameExpected, ""},
    {"begin y := 1 end.", 1, M::cmVariableNotDefined, "Y"},
    {"begin for q := 1 to 2 do ; end.", 1, M::cmVariableNotDefined, "Q"},
    {"begin TestInc(q) end.", 1, M::cmVariableNotDefined, "Q"},
    {"procedure P; begin end; begin for P := 1 to 2 do ; end.", 1, M::cmVariableNotDefined, "P"},
    {"begin Form1.Caption := 'x' end.", 1, M::cmVariableNotDefined, "FORM1.CAPTION"},
    {V + "begin if x then x := 1 end.", 2, M::cmElseExpected, ""},
    {V + "begin if x x := 1; end.", 2, M::cmThenExpected, ""},
    {V + "begin for i = 1 to 2 do ; end.", 2, M::cmColonExpected, ""},
    {"begin TestPut(1) = 5 end.", 1, M::cmColonExpected, ""},
    {V + "begin for i : 1 to 2 do ; end.", 2, M::cmEqualExpected, ""},
    {"begin TestPut(1) : 5 end.", 1, M::cmEqualExpected, ""},
    {"var a\xb3: Integer; begin end.", 1, M::cmBadIdentifierName, "A\xa3"},
    {V + "begin x := 1.5E3 end.", 2, M::cmBadIdentifier, "5E3"},
    {V + "begin x := TestJoin('a', 1) end.", 2, M::cmArrayOpenExpected, "1"},
    {V + "begin x := [1, 2; end.", 2, M::cmArrayCloseExpected, "0"},
    {V + "begin x := [1 2] end.", 2, M::cmArrayCloseExpected, "2"},
    {V + "begin x := TestNothing end.", 2, M::cmInvalidProcedureUsage, ""},
    {V + "procedure P; begin end; begin x := P end.", 2, M::cmInvalidProcedureUsage, ""},
    {"begin TestOdd(1) end.", 1, M::cmUnsupportedParameterType, ""},
    {V + "begin x := $FF end.", 2, M::cmHexConstantError, ""},
    {V + "begin x := 1.x end.", 2, M::cmRealConstantError, ""},
    {V + "begin x := 'a'#x end.", 2, M::cmStringConstantError, ""},
    {"program 1; begin end.", 1, M::cmProgramNameExpected, ""},
    {"procedure P(a; b: Integer); begin end; begin end.", 1, M::cmMethodDeclarationError, ""},
    {"procedure P(1: Integer); begin end; begin end.", 1, M::cmMethodParametersError, ""},
    {"type T = class property X; end; begin end.", 1, M::cmPropertiesNotImplemented, ""},
    {"type T = class(1) end; begin end.", 1, M::cmParentNameExpected, ""},
    {"type T = class(TObject; end; begin end.", 1, M::cmParentCloseExpected, ""},
    {"type T = Integer; begin end.", 1, M::cmOnlyClassDeclarations, ""},
    {"type T class end; begin end.", 1, M::cmTypeDeclarationError, "T"},
    {"var a: Integer; a: Integer; begin end.", 1, M::cmVariableAlreadyDefined, "A"},
    {"var a, a: Integer; begin end.", 1, M::cmVariableAlreadyDefined, "A"},
    {"var g: Integer;\nprocedure P; var g: Integer; begin end; begin end.", 2, M::cmVariableAlreadyDefined, "G"},
    {"var P: Integer; procedure P; begin end; begin end.", 1, M::cmVariableAlreadyDefined, "P"},
    {"var a Integer; begin end.", 1, M::cmVariableDeclarationError, ""},
    {"label a, a; begin end.", 1, M::cmLabelAlreadyDefined, "A"},
    {"label a b; begin end.", 1, M::cmCommaOrDelimiterExpected, ""},
    {"", 1, M::cmDeclarationError, ""},
    {"x := 1", 1, M::cmDeclarationError, ""},
    {"const c = 1; begin end.", 1, M::cmDeclarationError, ""},
    {"procedure P; virtual; abstract; override; begin end; begin end.", 1, M::cmDeclarationError, ""},
    {"type T = class constructor Create; end; begin end.", 1, M::cmDeclarationError, ""},
    {V + "begin while 1 x := 1 end.", 2, M::cmDoExpected, ""},
    {V + "begin for i := 1 to 2 x := 1 end.", 2, M::cmDoExpected, ""},
    {V + "begin repeat x := 1;", 2, M::cmUntilExpected, ""},
    {V + "begin for i := 1 upto 2 do ; end.", 2, M::cmToOrDowntoExpected, ""},
    {"begin", 1, M::cmEndExpected, ""},
    {V + "begin x := 1;\n\n", 4, M::cmEndExpected, ""},
    // Our own checks.
    {V + "begin x := 3000000000 end.", 2, M::cmIntegerOutOfRange, "3000000000"},
    {V + "begin x := 2147483648 end.", 2, M::cmIntegerOutOfRange, "2147483648"},
    {"procedure P; forward; begin P end.", 1, M::cmRoutineWithoutBody, "P"},
    {"type T = class procedure M; end; var o: T; begin T.M end.", 1, M::cmRoutineWithoutBody, "T.M"},
    {V + "begin x := ) end.", 2, M::cmExpressionExpected, ""},
    {V + "begin x := begin end.", 2, M::cmExpressionExpected, ""},
    {V + "begin x := " + std::string(300, '(') + "1" + std::string(300, ')') + " end.", 2, M::cmNestingTooDeep, ""},
    {V + "begin " + Repeat("begin ", 300) + Repeat("end ", 300) + " end.", 2, M::cmNestingTooDeep, ""},
    {"begin " + Repeat("if 1 then ", 300) + "; end.", 1, M::cmNestingTooDeep, ""},
    {V + "begin x := " + Repeat("- ", 300) + "1 end.", 2, M::cmNestingTooDeep, ""},
    {V + "begin x := " + Repeat("[", 300) + Repeat("]", 300) + " end.", 2, M::cmNestingTooDeep, ""},
    {Repeat("procedure P; ", 300) + " begin end.", 1, M::cmNestingTooDeep, ""},
    {"var " + Repeat("v", 202, ", ") + ": Integer; begin end.", 1, M::cmTooManyVariables, ""},
    {V + "begin x := [" + Repeat("1", 202, ", ") + "] end.", 2, M::cmTooManyElements, ""},
    {V + "begin x := TestFirst(" + Repeat("1", 202, ", ") + ") end.", 2, M::cmTooManyElements, ""},
    {"procedure P(" + Repeat("v", 102, ", ") + ": Integer); begin end; begin end.", 1, M::cmTooManyParameters, ""},
    {ManyVariables(6, 200), 7, M::cmTooManyRegisters, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, CompileError, ::testing::ValuesIn(kErrors));

} // namespace

TEST(CompileLimits, LimitsThemselvesCompile)
{
    RegisterTestHostUnit();
    EXPECT_EQ(ErrorOfCompiling("var " + Repeat("v", 201, ", ") + ": Integer; begin end."), QString());
    EXPECT_EQ(ErrorOfCompiling(V + "begin x := [" + Repeat("1", 201, ", ") + "] end."), QString());
    EXPECT_EQ(ErrorOfCompiling("procedure P(" + Repeat("v", 101, ", ") + ": Integer); begin end; begin end."),
              QString());
    EXPECT_EQ(ErrorOfCompiling(ManyVariables(5, 200)), QString());
    EXPECT_EQ(ErrorOfCompiling(V + "begin x := 2147483647; x := -2147483647 end."), QString());
    EXPECT_EQ(ErrorOfCompiling(V + "begin x := " + std::string(150, '(') + "1" + std::string(150, ')') + " end."),
              QString());
}

TEST(CompileLimits, CallsOfScriptRoutinesKeepTheirRegistersUntilTheLimit)
{
    std::string source = "function F(a: Integer): Integer; begin Result := a end;\nbegin\n";
    for (int i = 0; i < 600; ++i)
        source += "F(1);\n";
    source += "end.";
    // F takes registers 0 and 1; each call keeps its argument and its result copy, two registers
    // per call from register 2 on, so the call on line 502 finds no register for its argument.
    EXPECT_EQ(ErrorOfCompiling(source), CompileMessage(502, M::cmTooManyRegisters));
}

TEST(CompileLimits, EmptyProgramsCompile)
{
    EXPECT_EQ(ErrorOfCompiling("End."), QString());
    EXPECT_EQ(ErrorOfCompiling("Begin End."), QString());
    EXPECT_EQ(ErrorOfCompiling("unit U; end."), QString());
    EXPECT_EQ(ErrorOfCompiling("begin end. anything after"), QString());
}
