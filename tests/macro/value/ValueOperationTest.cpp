// Operators, types and conversions of the language, each as a one-line script: the value an
// expression gives, or the error it raises.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include "macro/value/EValueError.h"
#include "macro/value/TValueOps.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kredix;
using namespace kredix::test;

namespace {

struct TExpressionCase {
    const char* Expression;
    TValueKind Kind;
    const char* Text; // the value as ValueOps::ToText gives it
};

class ExpressionValue : public ::testing::TestWithParam<TExpressionCase> {};

TEST_P(ExpressionValue, GivesKindAndValue)
{
    RegisterTestHostUnit();
    const TExpressionCase& c = GetParam();
    TScript s(std::string("var x, s, i, u: Variant; begin s := 'ab'; i := 7; x := ") + c.Expression + " end.");
    EXPECT_EQ(s.Var("x").Kind(), c.Kind) << c.Expression;
    EXPECT_EQ(ValueOps::ToText(s.Var("x")), c.Text) << c.Expression;
}

const TExpressionCase kExpressions[] = {
    // literals and constants
    {"42", TValueKind::vkInteger, "42"},
    {"1.5", TValueKind::vkDouble, "1.5"},
    {"'Abc'", TValueKind::vkText, "Abc"},
    {"\"Abc\"", TValueKind::vkText, "Abc"},
    {"'ab' 'cd'", TValueKind::vkText, "abcd"},
    {"'it''s'", TValueKind::vkText, "its"},
    {"'x'#65#66", TValueKind::vkText, "xAB"},
    {"#65", TValueKind::vkText, "A"},
    {"#321", TValueKind::vkText, "A"},
    {"$01F", TValueKind::vkInteger, "31"},
    {"0x1f", TValueKind::vkInteger, "31"},
    {"0xZZ", TValueKind::vkInteger, "0"},
    {"0x", TValueKind::vkInteger, "0"},
    {"True", TValueKind::vkBoolean, "True"},
    {"false", TValueKind::vkBoolean, "False"},
    {"Nil", TValueKind::vkInteger, "0"},
    {"TestTen", TValueKind::vkInteger, "10"},
    {"2147483647", TValueKind::vkInteger, "2147483647"},
    // arithmetic
    {"7 div 2", TValueKind::vkInteger, "3"},
    {"-7 div 2", TValueKind::vkInteger, "-3"},
    {"7 mod 3", TValueKind::vkInteger, "1"},
    {"-7 mod 2", TValueKind::vkInteger, "-1"},
    {"7 / 2", TValueKind::vkDouble, "3.5"},
    {"6 / 2", TValueKind::vkDouble, "3"},
    {"2 + 3 * 4", TValueKind::vkInteger, "14"},
    {"(2 + 3) * 4", TValueKind::vkInteger, "20"},
    {"(2 + 3] * 4", TValueKind::vkInteger, "20"},
    {"10 - 2 - 3", TValueKind::vkInteger, "5"},
    {"1 + 0.5", TValueKind::vkDouble, "1.5"},
    {"2147483647 + 1", TValueKind::vkDouble, "2147483648"},
    {"-2147483647 - 2", TValueKind::vkDouble, "-2147483649"},
    {"65536 * 65536", TValueKind::vkDouble, "4294967296"},
    {"-i", TValueKind::vkInteger, "-7"},
    {"+i", TValueKind::vkInteger, "7"},
    {"- -i", TValueKind::vkInteger, "7"},
    {"i * 1.5", TValueKind::vkDouble, "10.5"},
    {"'12' + 1", TValueKind::vkInteger, "13"},
    {"'1.5' * 2", TValueKind::vkDouble, "3"},
    {"True + 1", TValueKind::vkInteger, "0"},
    {"u + 1", TValueKind::vkInteger, "1"},
    // texts
    {"'a' + 'b'", TValueKind::vkText, "ab"},
    {"s + s", TValueKind::vkText, "abab"},
    {"s + u", TValueKind::vkText, "ab"},
    {"'Abc' = 'abc'", TValueKind::vkBoolean, "False"},
    {"'abc' < 'abd'", TValueKind::vkBoolean, "True"},
    {"'b' > 'abc'", TValueKind::vkBoolean, "True"},
    // comparisons
    {"1 = 1", TValueKind::vkBoolean, "True"},
    {"1 = 1.0", TValueKind::vkBoolean, "False"},
    {"1 <> 1.0", TValueKind::vkBoolean, "True"},
    {"'1' = 1", TValueKind::vkBoolean, "False"},
    {"1 < 1.5", TValueKind::vkBoolean, "True"},
    {"2 <= 2", TValueKind::vkBoolean, "True"},
    {"2 < = 2", TValueKind::vkBoolean, "True"},
    {"3 >= 4", TValueKind::vkBoolean, "False"},
    {"3 > 2.5", TValueKind::vkBoolean, "True"},
    {"u = u", TValueKind::vkBoolean, "True"},
    {"[1, 2] = [1, 2]", TValueKind::vkBoolean, "True"},
    // logic and bits
    {"True and False", TValueKind::vkBoolean, "False"},
    {"True or False", TValueKind::vkBoolean, "True"},
    {"True xor True", TValueKind::vkBoolean, "False"},
    {"not False", TValueKind::vkBoolean, "True"},
    {"12 and 10", TValueKind::vkInteger, "8"},
    {"12 or 3", TValueKind::vkInteger, "15"},
    {"12 xor 10", TValueKind::vkInteger, "6"},
    {"not 0", TValueKind::vkInteger, "-1"},
    {"1 shl 4", TValueKind::vkInteger, "16"},
    {"1 shl 33", TValueKind::vkInteger, "2"},
    {"-8 shr 1", TValueKind::vkInteger, "2147483644"},
    {"256 shr 4", TValueKind::vkInteger, "16"},
    {"1.6 and 3", TValueKind::vkInteger, "2"},
    // arrays
    {"TestFirst([10, 20])", TValueKind::vkInteger, "2"},
    {"TestFirst([])", TValueKind::vkInteger, "0"},
    {"TestLast([10, 20])", TValueKind::vkInteger, "20"},
};

INSTANTIATE_TEST_SUITE_P(Table, ExpressionValue, ::testing::ValuesIn(kExpressions));

struct TErrorCase {
    const char* Expression;
    std::string_view Message;
};

class ExpressionError : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(ExpressionError, EndsTheRun)
{
    RegisterTestHostUnit();
    const TErrorCase& c = GetParam();
    EXPECT_EQ(ErrorOf(std::string("var x, o: Variant; begin x := ") + c.Expression + " end."), MacroString(c.Message))
        << c.Expression;
}

const TErrorCase kErrors[] = {
    {"1 div 0", MacroText::DivisionByZero},
    {"1 mod 0", MacroText::DivisionByZero},
    {"1 / 0", MacroText::DivisionByZero},
    {"1.5 / 0.0", MacroText::DivisionByZero},
    {"'a' + 1", MacroText::InvalidVariantConversion},
    {"'a' * 2", MacroText::InvalidVariantConversion},
    {"'abc' < 1", MacroText::InvalidVariantConversion},
    {"[1] + 1", MacroText::InvalidVariantOperation},
    {"[1] < [2]", MacroText::InvalidVariantOperation},
    {"3000000000.0 div 2", MacroText::InvalidVariantConversion},
};

INSTANTIATE_TEST_SUITE_P(Table, ExpressionError, ::testing::ValuesIn(kErrors));

} // namespace

TEST(ValueOperations, ConditionsCountZeroEmptyAndFalseAsFalse)
{
    struct TCase {
        const char* Condition;
        bool Then;
    } cases[] = {{"0", false},   {"1", true},  {"-1", true},     {"0.0", false},     {"0.5", true},  {"False", false},
                 {"True", true}, {"u", false}, {"'TRUE'", true}, {"'false'", false}, {"'0'", false}, {"'2'", true}};
    for (const TCase& c : cases) {
        TScript s(std::string("var x, u: Variant; begin if ") + c.Condition + " then x := 1 else x := 2 end.");
        EXPECT_EQ(s.Int("x"), c.Then ? 1 : 2) << c.Condition;
    }
    EXPECT_EQ(ErrorOf("var x: Variant; begin if 'yes' then x := 1; end."),
              MacroString(MacroText::InvalidVariantConversion));
}

TEST(ValueOperations, NullPropagatesThroughArithmeticAndOrdersNowhere)
{
    TValue x = TValue::Null();
    ValueOps::Add(x, TValue::Integer(1));
    EXPECT_EQ(x.Kind(), TValueKind::vkNull);
    EXPECT_TRUE(ValueOps::Equal(TValue::Null(), TValue::Null()));
    EXPECT_FALSE(ValueOps::Less(TValue::Null(), TValue::Integer(1)));
    EXPECT_FALSE(ValueOps::GreaterEqual(TValue::Null(), TValue::Integer(1)));
    EXPECT_THROW(ValueOps::ToInteger(TValue::Null()), EValueError);
    EXPECT_TRUE(ValueOps::IsFalse(TValue::Null()));
}

TEST(ValueOperations, GeneralNumberFormat)
{
    EXPECT_EQ(ValueOps::FormatGeneral(3.5, ','), "3,5");
    EXPECT_EQ(ValueOps::FormatGeneral(1e20, '.'), "1E20");
    EXPECT_EQ(ValueOps::FormatGeneral(-2.5e-7, '.'), "-2.5E-7");
    EXPECT_EQ(ValueOps::FormatGeneral(0.1 + 0.2, '.'), "0.3");
    EXPECT_EQ(ValueOps::FormatGeneral(123456789012345.0, '.'), "123456789012345");
    EXPECT_EQ(ValueOps::FormatGeneral(1234567890123456.0, '.'), "1.23456789012346E15");
    EXPECT_EQ(ValueOps::FormatGeneral(0.0001, '.'), "0.0001");
    EXPECT_EQ(ValueOps::FormatGeneral(0, '.'), "0");
}

TEST(ValueOperations, TextsShareBuffersButNeverChangeWhatAValueSees)
{
    TValue a = TValue::Text("abc");
    TValue b = a;
    a.AppendText("def");
    TValue c = b;
    c.AppendText("XYZ");
    EXPECT_EQ(a.TextView(), "abcdef");
    EXPECT_EQ(b.TextView(), "abc");
    EXPECT_EQ(c.TextView(), "abcXYZ");
    TValue self = TValue::Text("xy");
    for (int i = 0; i < 5; ++i)
        ValueOps::Add(self, self);
    EXPECT_EQ(self.TextView().size(), 64u);
}

TEST(ValueOperations, AssigningATextToItselfKeepsIt)
{
    TValue text = TValue::Text("keep");
    const TValue& same = text;
    text = same;
    EXPECT_EQ(text.TextView(), "keep");
    TValue array = TValue::Array(2);
    const TValue& sameArray = array;
    array = sameArray;
    EXPECT_EQ(array.ArrayCount(), 2);
}

TEST(ValueOperations, ArraysAreValues)
{
    TValue a = TValue::Array(std::vector<TValue>{TValue::Integer(1), TValue::Integer(2)});
    TValue b = a;
    b.MutableElements()[0] = TValue::Integer(9);
    EXPECT_EQ(a.Element(0).IntValue(), 1);
    EXPECT_EQ(b.Element(0).IntValue(), 9);
    // An array stored into itself holds a copy, never itself.
    TValue self = a;
    self.SetElement(1, self);
    EXPECT_EQ(self.Element(1).ArrayCount(), 2);
    EXPECT_EQ(self.Element(1).Element(1).IntValue(), 2);
}
