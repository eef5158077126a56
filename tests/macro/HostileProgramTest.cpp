// Hostile texts: each one either compiles and runs, or fails with a clean error; none may crash,
// hang, overrun or leak (the suite runs under the address and undefined-behaviour sanitizers).

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include <gtest/gtest.h>

#include <random>

using namespace kredix;
using namespace kredix::test;

namespace {

std::string Times(const std::string& piece, int count)
{
    std::string text;
    text.reserve(piece.size() * std::size_t(count));
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

struct THostileCase {
    const char* Name;
    std::string Source;
    bool Fails;
};

std::ostream& operator<<(std::ostream& os, const THostileCase& c)
{
    return os << c.Name;
}

class HostileProgram : public ::testing::TestWithParam<THostileCase> {};

TEST_P(HostileProgram, FailsCleanlyOrRuns)
{
    RegisterTestHostUnit();
    const QString error = ErrorOf(GetParam().Source);
    EXPECT_EQ(!error.isEmpty(), GetParam().Fails) << error.toStdString();
}

const std::string V = "var x, y: Variant; o: TTestItem; i: Integer;\n";

const THostileCase kHostile[] = {
    {"deep parentheses", V + "begin x := " + Times("(", 100000) + "1 end.", true},
    {"deep blocks", "begin " + Times("begin ", 100000) + " end.", true},
    {"deep unary minus", V + "begin x := " + Times("- ", 100000) + "1 end.", true},
    {"deep nots", V + "begin x := " + Times("not ", 100000) + "1 end.", true},
    {"deep ifs", V + "begin " + Times("if 1 then ", 100000) + "x := 1; end.", true},
    {"deep whiles", V + "begin " + Times("while 0 do ", 100000) + "x := 1 end.", true},
    {"deep arrays", V + "begin x := " + Times("[", 100000) + " end.", true},
    {"deep routine nesting", Times("procedure P; ", 100000) + "begin end.", true},
    {"long chain of additions", V + "begin x := 0" + Times(" + 1", 20000) + " end.", true},
    {"long chain that fits", V + "begin x := 0" + Times(" + 1", 400) + " end.", false},
    {"huge integer", V + "begin x := " + std::string(5000, '9') + " end.", true},
    {"huge real", V + "begin x := " + std::string(5000, '9') + ".5 end.", true},
    {"huge hex", V + "begin x := $" + std::string(5000, 'F') + " end.", true},
    {"huge 0x", V + "begin x := 0x" + std::string(5000, 'F') + " end.", false},
    {"huge char code", V + "begin x := #" + std::string(5000, '9') + " end.", false},
    {"huge identifier", V + "begin " + std::string(100000, 'a') + " := 1 end.", true},
    {"huge string", V + "begin x := '" + std::string(1 << 20, 's') + "' end.", false},
    {"many string pieces", V + "begin x := ''" + Times("'ab'#65", 20000) + " end.", false},
    {"huge comment", "{" + std::string(1 << 20, 'c') + "} begin end.", false},
    {"unterminated everything", "begin x := ('a", true},
    {"binary garbage", std::string("\x01\x7f\xff\xfe\x80\x9f begin", 12), true},
    {"nul inside", std::string("begin end.\0 garbage garbage", 27), false},
    {"only nul", std::string("\0", 1), true},
    {"forged object", V + "begin o := 305419896; o.Run end.", true},
    {"object from a destroyed host", V + "begin o := TestGone; o.Run end.", true},
    {"endless recursion", "procedure R; begin R end; begin R end.", true},
    {"mutual recursion without end",
     "procedure A; forward; procedure B; begin A end; procedure A; begin B end; begin A end.", true},
    {"recursion with arguments",
     "function F(a, b, c: Integer): Integer; begin Result := F(a, b, c) end; begin F(1, 2, 3) end.", true},
    {"call of a body that never comes", "procedure P; forward; begin P end.", true},
    {"division by zero in a loop", V + "begin for i := 3 downto 0 do x := 12 div i end.", true},
    {"overflow into doubles", V + "begin x := 2147483647; for i := 1 to 40 do x := x * 2 end.", false},
    {"big shift counts", V + "begin x := 1 shl 1000 + 1 shr -5 end.", false},
    {"text as condition", V + "begin if 'maybe' then x := 1; end.", true},
    {"array in arithmetic", V + "begin x := [1, 2] * 3 end.", true},
    {"array index chains", V + "begin x := TestLast([" + Times("1, ", 200) + "1]) end.", false},
    {"too many elements", V + "begin x := [" + Times("1, ", 300) + "1] end.", true},
    {"too many registers", V + "begin " + Times("TestSum4(1, 2, 3, 4); x := [1, 2, 3];", 2000) + " end.", false},
    {"registers of script calls",
     "function F: Integer; begin end;\n var x: Integer; begin " + Times("x := x + 1; F;", 1200) + " end.", true},
    {"class cycle", "type A = class(B) end; B = class(A) end; var o: A; x: Variant; begin x := o.Member end.", true},
    {"self parent class", "type C = class(C) end; var o: C; begin o.Run end.", true},
    {"labels everywhere", "label a, b; var i: Integer; begin a: i := i + 1; if i > 3 then goto b; goto a; b: end.",
     false},
    {"goto into a loop body",
     V + "label inside; begin goto inside; while 0 do begin inside: i := i + 1; if i < 3 then goto inside; end end.",
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, HostileProgram, ::testing::ValuesIn(kHostile));

} // namespace

// Random bytes and random token soups: the compiler refuses or accepts them, and whatever it
// accepts runs (bounded by the texts having no loops).
TEST(HostileProgram, RandomTokenSoupsCompileOrFailCleanly)
{
    RegisterTestHostUnit();
    static const char* const pieces[] = {
        "begin",  "end",      ";",       ":=",        "x",   "y",   "(",       ")",         "[",        "]",
        ",",      "1",        "2.5",     "'t'",       "#65", "$1F", "0x2",     "+",         "-",        "*",
        "/",      "div",      "mod",     "and",       "not", "=",   "<",       "if",        "then",     "else",
        ".",      "TestSum4", "TestInc", "TestFirst", "var", ":",   "Integer", "procedure", "function", "P",
        "Result", "{",        "}",       "//",        "\n",  "@"};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 60);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i)
            text += std::string(pieces[pick(random)]) + " ";
        (void)ErrorOf(text);
    }
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i)
            text += char(byte(random));
        (void)ErrorOf(text);
    }
}
