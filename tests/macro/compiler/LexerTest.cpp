// The lexer: token kinds and values of short texts, and the texts it refuses.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include "macro/registry/TKeywords.h"
#include "macro/registry/TScriptRegistry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kredix;
using namespace kredix::test;
using namespace std::string_view_literals;

namespace {

struct TTok {
    std::int32_t Kind;
    std::string Text;
    bool operator==(const TTok&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TTok& t)
{
    return os << "{" << t.Kind << ", '" << t.Text << "'}";
}

std::vector<TTok> Tokens(std::string_view text)
{
    TLMCompiler lexer(text, nullptr);
    std::vector<TTok> tokens;
    while (true) {
        const TToken& t = lexer.GetToken();
        if (t.Is(tkEnd))
            return tokens;
        tokens.push_back(TTok{t.Kind, t.Kind == tkConstant ? std::to_string(t.Index) : t.Text});
    }
}

struct TLexCase {
    std::string_view Text;
    std::vector<TTok> Expected;
};

class Lexer : public ::testing::TestWithParam<TLexCase> {};

TEST_P(Lexer, ReadsTokens)
{
    RegisterTestHostUnit();
    std::vector<TTok> expected = GetParam().Expected;
    for (TTok& t : expected)
        if (t.Kind == tkConstant)
            t.Text = std::to_string(ScriptRegistry().FindConstant(t.Text));
    EXPECT_EQ(Tokens(GetParam().Text), expected) << GetParam().Text;
}

const TLexCase kLexCases[] = {
    {"WriteLn writeln", {{tkIdentifier, "WRITELN"}, {tkIdentifier, "WRITELN"}}},
    {"'Abc' \"abc\"", {{tkString, "Abc"}, {tkString, "abc"}}},
    {"'a\"b'", {{tkString, "a\"b"}}},
    {"begin END", {{kwBegin, "BEGIN"}, {kwEnd, "END"}}},
    {"integer Pointer", {{2003, "INTEGER"}, {2019, "POINTER"}}},
    {"a:=b", {{tkIdentifier, "A"}, {':', ""}, {'=', ""}, {tkIdentifier, "B"}}},
    {"<>", {{'<', ""}, {'>', ""}}},
    {"x // comment\ny", {{tkIdentifier, "X"}, {tkIdentifier, "Y"}}},
    {"a--b\nc", {{tkIdentifier, "A"}, {tkIdentifier, "C"}}},
    {"a - -b", {{tkIdentifier, "A"}, {'-', ""}, {'-', ""}, {tkIdentifier, "B"}}},
    {"a (* x *) b /* y */ c { z } d",
     {{tkIdentifier, "A"}, {tkIdentifier, "B"}, {tkIdentifier, "C"}, {tkIdentifier, "D"}}},
    {"(*)*) a", {{tkIdentifier, "A"}}},
    {"a / b", {{tkIdentifier, "A"}, {'/', ""}, {tkIdentifier, "B"}}},
    {"0x1f 0XZZ !x", {{tkHexNumber, "1F"}, {tkHexNumber, "ZZ"}, {tkHexNumber, ""}}},
    {"$01F", {{'$', ""}, {tkDigits, "01F"}}},
    {"$FF", {{'$', ""}, {tkIdentifier, "FF"}}},
    {"1.5", {{tkDigits, "1"}, {'.', ""}, {tkDigits, "5"}}},
    {"#13#10", {{'#', ""}, {tkDigits, "13"}, {'#', ""}, {tkDigits, "10"}}},
    {"testten TESTTEN", {{tkConstant, "TestTen"}, {tkConstant, "TestTen"}}},
    {"x\0y"sv, {{tkIdentifier, "X"}}},
    {"_a1 a_b", {{tkIdentifier, "_A1"}, {tkIdentifier, "A_B"}}},
    {"\xd3ma", {{tkIdentifier, "\xd3MA"}}},
    {"@x ^ | ~ % &", {{'@', ""}, {tkIdentifier, "X"}, {'^', ""}, {'|', ""}, {'~', ""}, {'%', ""}, {'&', ""}}},
};

INSTANTIATE_TEST_SUITE_P(Table, Lexer, ::testing::ValuesIn(kLexCases));

struct TLexError {
    const char* Text;
    int Line;
    TCompilerMessage Id;
    const char* Arg;
};

class LexerError : public ::testing::TestWithParam<TLexError> {};

TEST_P(LexerError, ReportsLine)
{
    const TLexError& c = GetParam();
    TLMCompiler lexer(c.Text, nullptr);
    try {
        while (!lexer.GetToken().Is(tkEnd)) {
        }
        FAIL() << "no error for " << c.Text;
    } catch (const ECompilerError& e) {
        EXPECT_EQ(e.Message(), CompileMessage(c.Line, c.Id, c.Arg)) << c.Text;
    }
}

const TLexError kLexErrors[] = {
    {"a {", 1, TCompilerMessage::cmEofInComment, ""},
    {"a\n(* b\n\n", 4, TCompilerMessage::cmEofInComment, ""},
    {"a\r\n/* b *", 2, TCompilerMessage::cmEofInComment, ""},
    {"'abc", 1, TCompilerMessage::cmEofInString, ""},
    {"x\n'ab\nc", 3, TCompilerMessage::cmEofInString, ""},
    {"1.5E3", 1, TCompilerMessage::cmBadIdentifier, "5E3"},
    {"12AB", 1, TCompilerMessage::cmBadIdentifier, "12AB"},
    {"!a", 1, TCompilerMessage::cmBadIdentifier, "!A"},
    {"?", 1, TCompilerMessage::cmBadIdentifier, "?"},
    {"a\n}", 2, TCompilerMessage::cmBadIdentifier, "}"},
    {"x!", 1, TCompilerMessage::cmBadIdentifierName, "X!"},
    {"a\xb3", 1, TCompilerMessage::cmBadIdentifierName, "A\xa3"},
    {"\xb3"
     "a",
     1, TCompilerMessage::cmBadIdentifier,
     "\xa3"
     "A"},
};

INSTANTIATE_TEST_SUITE_P(Table, LexerError, ::testing::ValuesIn(kLexErrors));

} // namespace

TEST(LexerState, PeekReadsTheSameTokenAgainAndYieldsBeforeEachToken)
{
    int yields = 0;
    TLMCompiler lexer("alpha beta", nullptr);
    lexer.SetYield([&] { ++yields; });
    EXPECT_EQ(lexer.PeekToken().Text, "ALPHA");
    EXPECT_EQ(lexer.Position(), 0u);
    EXPECT_EQ(lexer.GetToken().Text, "ALPHA");
    EXPECT_EQ(lexer.GetToken().Text, "BETA");
    EXPECT_TRUE(lexer.GetToken().Is(tkEnd));
    EXPECT_EQ(yields, 4);
}
