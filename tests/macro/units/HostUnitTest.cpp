// The host units "System", "SysUtils" and "TLMCOMP" as scripts call them: text, value, date and
// format routines as tables of expressions, the dialogs through a scripted prompt service, the
// script component's members, and hostile arguments.

#include "tests/macro/MacroTestSupport.h"

#include "macro/units/HostUnits.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/system/TTextCodec.h"

#include <gtest/gtest.h>

namespace kredix::test {
namespace {

struct TTextCase {
    const char* Expression;
    const char* Expected; // the text form of the result
};

// A script written in UTF-8 as the Windows-1250 bytes the machine reads.
std::string Source(const std::string& utf8)
{
    return ToCp1250(QString::fromStdString(utf8)).toStdString();
}

// The text form (in UTF-8) of the expression's value.
std::string TextOf(const char* expression)
{
    TScript s(Source("var r: Variant; s: Variant; begin r := VarToStr(" + std::string(expression) + ") end."));
    const std::string bytes = s.Text("r");
    return FromCp1250(QByteArrayView(bytes.data(), qsizetype(bytes.size()))).toStdString();
}

// The message of the error the script raises, empty when none.
QString RunError(const char* source)
{
    try {
        TScript s(Source(source));
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

class SystemText : public ::testing::TestWithParam<TTextCase> {};

TEST_P(SystemText, GivesTheExpectedText)
{
    EXPECT_EQ(TextOf(GetParam().Expression), GetParam().Expected) << GetParam().Expression;
}

INSTANTIATE_TEST_SUITE_P(Strings, SystemText,
                         ::testing::Values(TTextCase{"Pos('x', 'abc')", "0"}, TTextCase{"Pos('bc', 'abcbc')", "2"},
                                           TTextCase{"Pos('', 'abc')", "0"}, TTextCase{"Copy('abc', 5, 2)", ""},
                                           TTextCase{"Copy('abcdef', 2, 3)", "bcd"},
                                           TTextCase{"Copy('abc', -4, 2)", "ab"}, TTextCase{"Copy('abc', 2, -1)", ""},
                                           TTextCase{"Length('żółw')", "4"}, TTextCase{"UPCASE('')", ""},
                                           TTextCase{"UPCASE('ab')", "A"}, TTextCase{"UPCASE('7')", "7"},
                                           TTextCase{"Length(123)", "3"}));

INSTANTIATE_TEST_SUITE_P(
    Variants, SystemText,
    ::testing::Values(TTextCase{"VarType(1)", "3"}, TTextCase{"VarType(1.5)", "5"}, TTextCase{"VarType('a')", "256"},
                      TTextCase{"VarType(True)", "11"}, TTextCase{"VarType([1])", "8204"}, TTextCase{"VarType(s)", "0"},
                      TTextCase{"VarIsEmpty(s)", "True"}, TTextCase{"VarIsArray([1, 2])", "True"},
                      TTextCase{"VarArrayHighBound(VarArrayOf(5), 1)", "0"}, TTextCase{"VarArrayDimCount(3)", "0"},
                      TTextCase{"VarAsType('12', 3) + 1", "13"}, TTextCase{"VarType(VarAsType(1, 256))", "256"},
                      TTextCase{"VarAsType(0, 11)", "False"}, TTextCase{"VarIsNull(VarAsType(1, 1))", "True"}));

INSTANTIATE_TEST_SUITE_P(
    SysUtils, SystemText,
    ::testing::Values(
        TTextCase{"IntToHex(255, 4)", "00FF"}, TTextCase{"IntToHex(-1, 2)", "FFFFFFFF"},
        TTextCase{"IntToStr(-42)", "-42"}, TTextCase{"Format('%d-%s-%.2f', [1, 'a', 2.5])", "1-a-2.50"},
        TTextCase{"Format('[%5d|%-4s|%x]', [42, 'ab', 255])", "[   42|ab  |FF]"},
        TTextCase{"Format('%1:s %0:s %%', ['a', 'b'])", "b a %"}, TTextCase{"Format('%*d', [4, 7])", "   7"},
        TTextCase{"Format('%.3d', [7])", "007"}, TTextCase{"Format('%e', [1234.5])", "1.23450000000000E+003"},
        TTextCase{"Format('%n', [1234567.891])", "1,234,567.89"},
        TTextCase{"FormatFloat('#,##0.00', 1234.5)", "1,234.50"}, TTextCase{"FormatFloat('0.###', 2.5)", "2.5"},
        TTextCase{"FormatFloat('000', 7)", "007"}, TTextCase{"FormatFloat('0.00;(0.00);zero', -3)", "(3.00)"},
        TTextCase{"FormatFloat('0.00;(0.00);zero', 0)", "zero"}, TTextCase{"FormatFloat('0.0E+00', 12345)", "1.2E+04"},
        TTextCase{"FloatToStr(2.5)", "2.5"}, TTextCase{"AnsiUpperCase('żółw')", "ŻÓŁW"},
        TTextCase{"AnsiLowerCase('ĄB')", "ąb"}, TTextCase{"AnsiCompareStr('a', 'b')", "-1"},
        TTextCase{"AnsiCompareText('ABC', 'abc')", "0"}, TTextCase{"Trim('  a b \t')", "a b"},
        TTextCase{"TrimLeft('  a ')", "a "}, TTextCase{"TrimRight('  a ')", "  a"}, TTextCase{"StrToInt(' 12')", "12"},
        TTextCase{"StrToInt('$1F')", "31"}, TTextCase{"StrToFloat('2.25') * 2", "4.5"}));

INSTANTIATE_TEST_SUITE_P(
    Dates, SystemText,
    ::testing::Values(TTextCase{"EncodeDate(1899, 12, 30)", "1899-12-30"},
                      TTextCase{"EncodeDate(2000, 1, 1)", "2000-01-01"}, TTextCase{"DateToStr(36526)", "2000-01-01"},
                      TTextCase{"DateToStr('2024-02-29')", "2024-02-29"},
                      TTextCase{"StrToDate('2024-03-01') - StrToDate('2024-02-28')", "2"},
                      TTextCase{"FormatDateTime('dd.mm.yyyy hh:nn', 36526.75)", "01.01.2000 18:00"},
                      TTextCase{"FormatDateTime('d/m/yy \"r.\"', '2024-02-09')", "9-2-24 r."},
                      TTextCase{"FormatDateTime('hh:mm:ss', 0.5)", "12:00:00"},
                      TTextCase{"FormatDateTime('dd.mm.yyyy', EncodeDate(2000, 1, 1))", "01.01.2000"},
                      TTextCase{"VarToDateTime('2000-01-02')", "2000-01-02"}));

// Dates are values of their own kind: made by the date routines, counted as day numbers in
// arithmetic and ordering, written as date texts.
INSTANTIATE_TEST_SUITE_P(DateValues, SystemText,
                         ::testing::Values(TTextCase{"VarType(EncodeDate(2024, 2, 29))", "7"},
                                           TTextCase{"VarType(Date)", "7"}, TTextCase{"VarType(Time)", "7"},
                                           TTextCase{"VarType(Now)", "7"},
                                           TTextCase{"VarType(StrToDate('2024-03-01'))", "7"},
                                           TTextCase{"VarType(VarFromDateTime(1.5))", "7"},
                                           TTextCase{"VarType(VarAsType(36526, 7))", "7"},
                                           TTextCase{"VarType(VarToDateTime('2000-01-02'))", "7"},
                                           TTextCase{"VarType(VarAsType(EncodeDate(2000, 1, 1), 5))", "5"},
                                           TTextCase{"VarAsType(EncodeDate(2000, 1, 1), 5)", "36526"},
                                           TTextCase{"VarAsType(36526, 7)", "2000-01-01"},
                                           TTextCase{"VarFromDateTime(36526.5)", "2000-01-01 12:00:00"},
                                           TTextCase{"VarFromDateTime(-1.25)", "1899-12-29 06:00:00"},
                                           TTextCase{"VarFromDateTime(3000000.5)", "3000000.5"},
                                           TTextCase{"EncodeDate(2000, 1, 1) + 1", "2000-01-02"},
                                           TTextCase{"1 + EncodeDate(2000, 1, 1)", "2000-01-02"},
                                           TTextCase{"EncodeDate(2000, 1, 1) + 0.75", "2000-01-01 18:00:00"},
                                           TTextCase{"EncodeDate(2000, 1, 3) - 2", "2000-01-01"},
                                           TTextCase{"VarType(EncodeDate(2000, 1, 3) - EncodeDate(2000, 1, 1))", "5"},
                                           TTextCase{"EncodeDate(2000, 1, 1) * 1", "36526"},
                                           TTextCase{"EncodeDate(2000, 1, 2) > EncodeDate(2000, 1, 1)", "True"},
                                           TTextCase{"EncodeDate(2000, 1, 1) < 36527", "True"},
                                           TTextCase{"EncodeDate(2000, 1, 1) = StrToDate('2000-01-01')", "True"}));

TEST(SystemRoutines, VariableParametersChangeTheScriptsVariables)
{
    TScript s("var a, b, c, d, e, v, code, y, m, dd: Variant;\n"
              "begin a := 'abc'; SetLength(a, 5); b := 'abcdef'; Delete(b, 2, 3); c := 'ad'; Insert('bc', c, 2);\n"
              "d := 'ab'; Insert('x', d, 99); e := 12; UniqueString(e); Val('12x', v, code);\n"
              "DecodeDate(EncodeDate(2023, 7, 14), y, m, dd) end.");
    EXPECT_EQ(s.Text("a"), "abc  ");
    EXPECT_EQ(s.Text("b"), "aef");
    EXPECT_EQ(s.Text("c"), "abcd");
    EXPECT_EQ(s.Text("d"), "abx");
    EXPECT_EQ(s.Text("e"), "12");
    EXPECT_EQ(s.Int("code"), 3);
    EXPECT_EQ(s.Int("y"), 2023);
    EXPECT_EQ(s.Int("m"), 7);
    EXPECT_EQ(s.Int("dd"), 14);
}

TEST(SystemRoutines, ValReadsAWholeIntegerWithCodeZero)
{
    TScript s("var v, code: Variant; begin Val('  -17', v, code) end.");
    EXPECT_EQ(s.Int("v"), -17);
    EXPECT_EQ(s.Int("code"), 0);
}

TEST(SystemRoutines, MoveCopiesNumbersAndBooleans)
{
    TScript s("var a, b: Variant; begin a := 0; b := 2.5; Move(b, a, 8) end.");
    EXPECT_EQ(s.Var("a").DoubleValue(), 2.5);
}

TEST(SystemRoutines, FormatUsesTheProcessDecimalSeparator)
{
    SetDecimalSeparator(QLatin1Char(','));
    const std::string fixed = TextOf("Format('%.1f', [2.25])");
    const std::string general = TextOf("FloatToStr(0.5)");
    const std::string pattern = TextOf("FormatFloat('0.00', 1.5)");
    SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(fixed, "2,2");
    EXPECT_EQ(general, "0,5");
    EXPECT_EQ(pattern, "1,50");
}

TEST(SystemRoutines, PrintJoinsItsElementsForAnAssignedTarget)
{
    std::string printed;
    SetScriptOutputTargets([&](std::string_view text) { printed = text; }, nullptr);
    TScript s("begin Print(['a', 'b', 'c']); PrintError(['ignored']) end.");
    SetScriptOutputTargets(nullptr, nullptr);
    EXPECT_EQ(printed, "abc");
}

// --- Dialogs ----------------------------------------------------------------------------------------------

TEST(SystemDialogs, MessageDlgShowsTheButtonsOfTheArrayAndReturnsTheAnswer)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrNo);
    const TPromptServiceScope scope(prompts);
    TScript s("var r: Variant; begin r := MessageDlg('Dalej?', mtConfirmation, [mbYes, mbNo], 0) end.");
    EXPECT_EQ(s.Int("r"), 7);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Dalej?"));
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(prompts.Requests()[0].Buttons, mbYesNo);
}

TEST(SystemDialogs, InputQueryCancelledLeavesTheVariable)
{
    TScriptedPromptService prompts;
    prompts.CancelQuery(TPromptKind::pkText).AnswerText(QStringLiteral("nowy")).CancelQuery(TPromptKind::pkText);
    const TPromptServiceScope scope(prompts);
    TScript s(Source("var v, ok, w, ok2, box: Variant;\n"
                     "begin v := 'stary'; ok := InputQuery('Tytuł', 'Podaj', v); w := 'x';"
                     " ok2 := InputQuery('T', 'P', w);\nbox := InputBox('T', 'P', 'domyślny') end."));
    EXPECT_EQ(prompts.Requests().at(0).Caption, QStringLiteral("Tytuł"));
    EXPECT_FALSE(s.Var("ok").BoolValue());
    EXPECT_EQ(s.Text("v"), "stary");
    EXPECT_TRUE(s.Var("ok2").BoolValue());
    EXPECT_EQ(s.Text("w"), "nowy");
    EXPECT_EQ(s.Text("box"), ToCp1250(QStringLiteral("domyślny")).toStdString());
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST(SystemDialogs, ShowMessageShowsTheText)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    TScript s("begin ShowMessage('Gotowe') end.");
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Gotowe"));
}

// --- The script component's members ---------------------------------------------------------------------

TEST(LMCompMembers, AScriptCreatesAndRunsAnotherScript)
{
    TScript s("var c: TLMComp; r, changed: Variant;\n"
              "begin c := TLMComp.Create(0); c.Expression := '2+3'; changed := c.FScriptChanged;"
              " r := c.Result end.");
    EXPECT_EQ(s.Int("r"), 5);
    EXPECT_TRUE(s.Var("changed").BoolValue());
}

// --- Hostile arguments ---------------------------------------------------------------------------------------

struct THostileCase {
    const char* Source;
    const char* Message; // the start of the run error
};

class HostileHostRoutine : public ::testing::TestWithParam<THostileCase> {};

TEST_P(HostileHostRoutine, IsARunError)
{
    const QString message = RunError(GetParam().Source);
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(GetParam().Message))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Families, HostileHostRoutine,
    ::testing::Values(
        THostileCase{"var a, b: Variant; begin a := 'text'; b := 1; Move(a, b, 8) end.", "MOVE: "},
        THostileCase{"var a, b: Variant; begin a := 1; b := 'text'; Move(a, b, 8) end.", "MOVE: "},
        THostileCase{"var a, b: Variant; begin a := [1, 2]; b := 1; Move(a, b, 8) end.", "MOVE: "},
        THostileCase{"var a, b: Variant; begin a := 1; b := 1; Move(a, b, 17) end.", "MOVE: "},
        THostileCase{"var a: Variant; begin a := 'x'; SetLength(a, 2000000000) end.", "SetLength: "},
        THostileCase{"var r: Variant; begin r := Format('%5000d', [1]) end.", "Format: "},
        THostileCase{"var r: Variant; begin r := Format('%.*f', [9999, 1.5]) end.", "Format: "},
        THostileCase{"var r: Variant; begin r := IntToHex(1, 100000) end.", "IntToHex: "},
        THostileCase{"var r: Variant; begin r := Format('%d', ['x']) end.", "Format '%d' invalid"},
        THostileCase{"var r: Variant; begin r := Format('%d %d', [1]) end.", "Format '%d %d' invalid"},
        THostileCase{
            "var r: Variant; begin r := Format('%d', [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
            "1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]) end.",
            "too many arguments"},
        THostileCase{"var r: Variant; begin r := MessageDlg('x', mtError, [11], 0) end.", "MESSAGEDLG: "},
        THostileCase{"var r: Variant; begin r := MessageDlg('x', mtError, [-1], 0) end.", "MESSAGEDLG: "},
        THostileCase{"var r: Variant; begin r := MessageDlg('x', 9, [mbOK], 0) end.", "MESSAGEDLG: "},
        THostileCase{"var c: TParComp; begin c := TParComp.Create(0); c.Script := c end.", "TPARCOMP.SCRIPT: "},
        THostileCase{"var c: TParComp; s: TLMComp; begin c := TParComp.Create(0); s := TLMComp.Create(0);"
                     " c.Params := s.Script end.",
                     "TPARCOMP.PARAMS: "},
        THostileCase{"var c: TLMComp; begin c := TParComp.Create(0); c.Run end.", "TLMCOMP.RUN: "},
        THostileCase{"var c: TParComp; begin c := TParComp.Create(0); c.ParamChar := '' end.",
                     " - invalid ParamChar value"},
        THostileCase{"begin RunForm('a.dfm') end.", "RunForm: "},
        THostileCase{"var r: Variant; begin r := StrToInt('12x') end.", "Invalid variant type conversion"},
        THostileCase{"var r: Variant; begin r := EncodeDate(2023, 2, 30) end.", "Invalid variant type conversion"},
        THostileCase{"var r: Variant; begin r := VarArrayLowBound(1, 1) end.", "Invalid variant operation"}));

} // namespace
} // namespace kredix::test
