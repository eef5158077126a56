// The formula parser: values of a table of formulas (operators, precedence and grouping,
// functions), the operation kinds they compile to, the compile errors with the pieces their
// messages show, values that cannot be computed, and the limits on nesting, width and length.

#include "model/formula/BuildExpression.h"
#include "model/formula/FormulaRandom.h"
#include "model/formula/ParserTexts.h"
#include "model/formula/TParser.h"
#include "platform/system/TDecimalSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <typeinfo>

namespace kredix {
namespace {

using K = TOperationKind;
constexpr double kPi = std::numbers::pi;

// The parser's value of text with A = 10, B = 3, C = 2 and the given X; NaN when the value
// cannot be computed.
double ValueOf(const QString& text, double x = 0.0)
{
    TParser parser;
    parser.A = 10.0;
    parser.B = 3.0;
    parser.C = 2.0;
    parser.X = x;
    parser.SetExpression(text);
    double value = 0.0;
    return parser.Evaluate(value) ? value : std::nan("");
}

double Ph(double x)
{
    const double t = x / (2.0 / kPi);
    return (t - std::nearbyint(t)) * 2.0 * kPi;
}

struct ValueRow {
    const char* Text;
    double X;
    double Expected;
};

class FormulaValue : public ::testing::TestWithParam<ValueRow> {};

TEST_P(FormulaValue, MatchesTheExpectedValue)
{
    const ValueRow& row = GetParam();
    EXPECT_NEAR(ValueOf(QString::fromUtf8(row.Text), row.X), row.Expected,
                1e-12 * std::max(1.0, std::fabs(row.Expected)))
        << row.Text << " at X = " << row.X;
}

INSTANTIATE_TEST_SUITE_P(
    Operators, FormulaValue,
    ::testing::Values(ValueRow{"2+3*4", 0, 14}, ValueRow{"2*3+4", 0, 10}, ValueRow{"(2+3)*4", 0, 20},
                      ValueRow{"A-B-C", 0, 5}, ValueRow{"8/4/2", 0, 1}, ValueRow{"2-3+4", 0, 3},
                      ValueRow{"2+3-4", 0, 1}, ValueRow{"2-3-4", 0, -5}, ValueRow{"8/2*4", 0, 16},
                      ValueRow{"-X^2", 3, -9}, ValueRow{"-2^2", 0, -4}, ValueRow{"-X+1", 3, -2},
                      ValueRow{"0-X-1", 3, -4}, ValueRow{"X*-2", 3, -6}, ValueRow{"-(X+1)", 3, -4},
                      ValueRow{"2^3", 0, 8}, ValueRow{"2^5", 0, 32}, ValueRow{"X^-2", 2, 0.25},
                      ValueRow{"2^0.5", 0, std::numbers::sqrt2}, ValueRow{"(2^3)^2", 0, 64},
                      ValueRow{"2^(3^2)", 0, 512}, ValueRow{"X^4", 3, 81}, ValueRow{"X^0", 3, 1},
                      ValueRow{"(-2)^X", 3, -8}, ValueRow{"7MOD3", 0, 1}, ValueRow{"-7MOD3", 0, -1},
                      ValueRow{"7DIV2", 0, 3}, ValueRow{"7.9DIV2", 0, 3}, ValueRow{"-7DIV2", 0, -3},
                      ValueRow{"9E18DIV2", 0, 4.5e18}, ValueRow{"x*sin(x)", kPi / 2, kPi / 2},
                      // "+" groups from the right: 1e16 + (1 + 1), where (1e16 + 1) + 1 would lose both ones.
                      ValueRow{"1E16+1+1", 0, 1e16 + 2}, ValueRow{"  X  ", 4, 4}));

INSTANTIATE_TEST_SUITE_P(Numbers, FormulaValue,
                         ::testing::Values(ValueRow{"PI", 0, kPi}, ValueRow{"-PI", 0, -kPi},
                                           ValueRow{"2*PI", 0, 2 * kPi}, ValueRow{"2.5", 0, 2.5}, ValueRow{"1.", 0, 1},
                                           ValueRow{".5", 0, 0.5}, ValueRow{"+5", 0, 5}, ValueRow{"-5", 0, -5},
                                           ValueRow{"2E3", 0, 2000}, ValueRow{"2e-3", 0, 0.002},
                                           ValueRow{"X+2E+3", 1, 2001}, ValueRow{"1E-400", 0, 0}));

INSTANTIATE_TEST_SUITE_P(
    Functions, FormulaValue,
    ::testing::Values(ValueRow{"Sin(x)", kPi / 2, 1}, ValueRow{"COS(PI)", 0, -1}, ValueRow{"TAN(1)", 0, std::tan(1.0)},
                      ValueRow{"SINH(1)", 0, std::sinh(1.0)}, ValueRow{"COSH(1)", 0, std::cosh(1.0)},
                      ValueRow{"ARCTAN(1)", 0, kPi / 4}, ValueRow{"EXP(1)", 0, std::numbers::e},
                      ValueRow{"LN(EXP(2))", 0, 2}, ValueRow{"SQRT(16)", 0, 4}, ValueRow{"ABS(-3)", 0, 3},
                      ValueRow{"ABS(X)", -2.5, 2.5}, ValueRow{"HEAV(0)", 0, 1}, ValueRow{"HEAV(-0.1)", 0, 0},
                      ValueRow{"SIGN(-2)", 0, -1}, ValueRow{"SIGN(0)", 0, 0}, ValueRow{"SIGN(X)", 7, 1},
                      ValueRow{"ZERO(0)", 0, 0}, ValueRow{"ZERO(X)", 5, 1}, ValueRow{"PH(X)", 0, 0},
                      ValueRow{"PH(X)", 1, Ph(1)}, ValueRow{"PH(X)", 3, Ph(3)}, ValueRow{"PH(X)", -1, Ph(-1)},
                      ValueRow{"MAX(X,2)", 5, 5}, ValueRow{"MAX(X,2)", 1, 2}, ValueRow{"MIN(1,(2))", 0, 1},
                      ValueRow{"MIN(X,2)", 5, 2}, ValueRow{"MAX(MIN(X,2),-1)", -5, -1}, ValueRow{"SIN(1E300)", 0, 0},
                      ValueRow{"COS(1E19)", 0, 0}, ValueRow{"SIN(9E18)", 0, std::sin(9e18)}, ValueRow{"RND(0.9)", 0, 0},
                      ValueRow{"SIN(SIN(SIN(X)))", 1, std::sin(std::sin(std::sin(1.0)))}));

// "PH" as it is defined: t = x / (2/pi), then (t - round(t)) * 2pi, rounding halves to even.
TEST(Formula, PhRoundsItsQuotientToTheNearestWholeNumber)
{
    // x = 1: t = pi/2 = 1.5708 rounds to 2, so the value is (pi/2 - 2) * 2pi, about -2.6967.
    EXPECT_NEAR(ValueOf(QStringLiteral("PH(1)")), -2.696766, 1e-6);
    // x = 0.9: t = 1.4137 rounds to 1: 0.4137 * 2pi, about 2.5995.
    EXPECT_NEAR(ValueOf(QStringLiteral("PH(0.9)")), 2.599459, 1e-6);
}

TEST(Formula, RndScalesTheNextRandomNumberByTheWholePartOfItsArgument)
{
    SeedFormulaRandom(7);
    const double first = NextFormulaRandom();
    SeedFormulaRandom(7);
    EXPECT_DOUBLE_EQ(ValueOf(QStringLiteral("RND(10.7)")), 10.0 * first);
    StartFormulaUnit();
}

struct KindRow {
    const char* Text;
    std::vector<TOperationKind> Kinds;
};

class FormulaKinds : public ::testing::TestWithParam<KindRow> {};

TEST_P(FormulaKinds, CompileToTheseOperationsInRunOrder)
{
    TParser parser;
    parser.SetExpression(QString::fromUtf8(GetParam().Text));
    EXPECT_EQ(parser.OperationKinds(), GetParam().Kinds) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormulaKinds,
    ::testing::Values(KindRow{"Sin(x)", {K::okFunction}}, KindRow{"2^3", {K::okCube}}, KindRow{"X^2", {K::okSquare}},
                      KindRow{"X^4", {K::okFourthPower}}, KindRow{"2^0.5", {K::okPower}},
                      KindRow{"2^5", {K::okIntPower}}, KindRow{"X^-2", {K::okIntPower}},
                      KindRow{"X^(2)", {K::okSquare}}, KindRow{"X^Y", {K::okPower}}, KindRow{"X", {K::okPlaceholder}},
                      KindRow{"((2.5))", {K::okPlaceholder}}, KindRow{"-X", {K::okNegate}},
                      KindRow{"7MOD3", {K::okMod}}, KindRow{"7DIV3", {K::okDiv}}, KindRow{"MAX(X,1)", {K::okFunction2}},
                      // The deepest level runs first: SIN (level 2) before the product (level 1).
                      KindRow{"SIN(X)*2", {K::okFunction, K::okMultiply}},
                      KindRow{"(X+1)*(X-1)/X", {K::okSubtract, K::okAdd, K::okDivide, K::okMultiply}}));

TEST(Formula, AVariableAloneFollowsItsCellWithoutRecompiling)
{
    TParser parser;
    parser.SetExpression(QStringLiteral("x"));
    parser.X = 5.0;
    EXPECT_EQ(parser.GetValue(), 5.0);
    parser.X = -7.25;
    EXPECT_EQ(parser.GetValue(), -7.25);
}

TEST(Formula, NewVariableValuesTakeEffectAtTheNextRead)
{
    TParser parser;
    parser.SetExpression(QStringLiteral("A*X+B*Y-T/C+D-E"));
    for (double x : {-2.0, 0.0, 3.5}) {
        parser.A = 2;
        parser.B = 3;
        parser.C = 4;
        parser.D = 5;
        parser.E = 6;
        parser.X = x;
        parser.Y = 7;
        parser.T = 8;
        EXPECT_DOUBLE_EQ(parser.GetValue(), 2 * x + 21 - 2 + 5 - 6) << x;
    }
}

TEST(Formula, WithoutACompiledListTheValueIsZero)
{
    TParser parser;
    EXPECT_EQ(parser.GetValue(), 0.0);
    parser.SetExpression(QStringLiteral("X+1"));
    parser.SetExpression(QString());
    EXPECT_EQ(parser.GetValue(), 0.0);
    EXPECT_TRUE(parser.OperationKinds().empty());
}

// Values that cannot be computed: Evaluate says so and the value read raises EMathError.
class FormulaNotComputable : public ::testing::TestWithParam<const char*> {};

TEST_P(FormulaNotComputable, RaisesOnRead)
{
    TParser parser;
    parser.X = 10.0;
    parser.SetExpression(QString::fromUtf8(GetParam()));
    double value = 123.0;
    EXPECT_FALSE(parser.Evaluate(value)) << GetParam();
    EXPECT_EQ(value, 123.0);
    EXPECT_THROW(parser.GetValue(), EMathError) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Table, FormulaNotComputable,
                         ::testing::Values("1/0", "0/0", "LN(0)", "LN(-1)", "SQRT(-1)", "(-8)^(0.5)", "0^-2", "7DIV0",
                                           "7MOD0", "7MOD0.5", "1E19MOD2", "2DIV1E19", "EXP(1000)", "X^400",
                                           "1E300*1E300", "SINH(1000)", "ZERO(1/0)", "HEAV(LN(-1))", "RND(1E19)",
                                           "MAX(0/0,1)"));

// Compile errors: the class and the message, which names the piece that fits no form or the two
// parts of the last split tried on it.
struct ErrorRow {
    const char* Text;
    const std::type_info* Type;
    QString Message;
};

QString Syntax(const QString& piece)
{
    return texts::ParserSyntaxError.arg(piece);
}

QString Syntax(const QString& first, const QString& second)
{
    return texts::ParserSyntaxErrorSplit.arg(first, second);
}

class FormulaError : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(FormulaError, RaisesItsClassWithItsMessage)
{
    const ErrorRow& row = GetParam();
    TParser parser;
    try {
        parser.SetExpression(QString::fromUtf8(row.Text));
        ADD_FAILURE() << row.Text << " compiled";
    } catch (const EMathParserError& error) {
        EXPECT_EQ(typeid(error), *row.Type) << row.Text;
        EXPECT_EQ(error.Message(), row.Message) << row.Text;
    }
    EXPECT_TRUE(parser.ParserError());
    EXPECT_TRUE(parser.OperationKinds().empty());
    EXPECT_EQ(parser.GetValue(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormulaError,
    ::testing::Values(ErrorRow{"7 MOD 3", &typeid(EExpressionHasBlanks), texts::ParserHasBlanks},
                      ErrorRow{"Sin(x) + 1", &typeid(EExpressionHasBlanks), texts::ParserHasBlanks},
                      ErrorRow{"(X", &typeid(EMissMatchingBracket), texts::ParserMissingBracket},
                      ErrorRow{"SIN(X))", &typeid(EMissMatchingBracket), texts::ParserMissingBracket},
                      ErrorRow{")X(", &typeid(ESyntaxError), Syntax(QStringLiteral(")X("))},
                      ErrorRow{"-X-1", &typeid(ESyntaxError), Syntax(QStringLiteral("-X-1"))},
                      ErrorRow{"x*-y", &typeid(ESyntaxError), Syntax(QStringLiteral("X"), QStringLiteral("-Y"))},
                      ErrorRow{"2^3^2", &typeid(ESyntaxError), Syntax(QStringLiteral("2^3"), QStringLiteral("2"))},
                      ErrorRow{"X+", &typeid(ESyntaxError), Syntax(QStringLiteral("X+"))},
                      ErrorRow{"X+*Y", &typeid(ESyntaxError), Syntax(QStringLiteral("X+"), QStringLiteral("Y"))},
                      ErrorRow{"FOO(X)", &typeid(ESyntaxError), Syntax(QStringLiteral("FOO(X)"))},
                      ErrorRow{"MAX(X)", &typeid(ESyntaxError), Syntax(QStringLiteral("MAX(X)"))},
                      ErrorRow{"MAX(X,,Y)", &typeid(ESyntaxError), Syntax(QStringLiteral("X,"), QStringLiteral("Y"))},
                      ErrorRow{"(X)(Y)", &typeid(ESyntaxError), Syntax(QStringLiteral("(X)(Y)"))},
                      ErrorRow{"2,5", &typeid(ESyntaxError), Syntax(QStringLiteral("2,5"))},
                      ErrorRow{"1E400", &typeid(ESyntaxError), Syntax(QStringLiteral("1E400"))},
                      ErrorRow{"Z", &typeid(ESyntaxError), Syntax(QStringLiteral("Z"))},
                      ErrorRow{"   ", &typeid(ESyntaxError), Syntax(QString())}));

QString Repeated(const QString& piece, int count)
{
    return piece.repeated(count);
}

// SIN applied depth times to X.
QString NestedSin(int depth)
{
    return Repeated(QStringLiteral("SIN("), depth) + QStringLiteral("X") + Repeated(QStringLiteral(")"), depth);
}

// A full tree of sums of the given depth over X: 2^depth terms, 2^(k-1) operations on level k.
QString SumTree(int depth)
{
    if (depth == 0)
        return QStringLiteral("X");
    const QString half = SumTree(depth - 1);
    return QStringLiteral("(") + half + QStringLiteral(")+(") + half + QStringLiteral(")");
}

TEST(FormulaLimits, TwentyLevelsCompileTheTwentyFirstIsTooDeep)
{
    TParser parser;
    parser.X = 0.5;
    parser.SetExpression(NestedSin(20));
    double expected = 0.5;
    for (int i = 0; i < 20; ++i)
        expected = std::sin(expected);
    EXPECT_DOUBLE_EQ(parser.GetValue(), expected);
    EXPECT_THROW(parser.SetExpression(NestedSin(21)), ETooManyNestings);
}

TEST(FormulaLimits, FiftyOperationsOnALevelCompileMoreAreTooComplex)
{
    TParser parser;
    parser.X = 1.5;
    parser.SetExpression(SumTree(6)); // 32 operations on level 6
    EXPECT_DOUBLE_EQ(parser.GetValue(), 64 * 1.5);
    EXPECT_THROW(parser.SetExpression(SumTree(7)), EExpressionTooComplex); // 64 on level 7
}

// X op X op ... with count operators.
QString Chain(const QString& op, int count)
{
    return Repeated(QStringLiteral("X") + op, count) + QStringLiteral("X");
}

TEST(FormulaLimits, AFormulaOfHundredsOfOperationsCompiles)
{
    // 32 chains of 13 subtractions under a tree of 31 sums: 447 operations on 18 levels.
    QString text = Chain(QStringLiteral("-"), 13);
    for (int depth = 0; depth < 5; ++depth)
        text = QStringLiteral("(") + text + QStringLiteral(")+(") + text + QStringLiteral(")");
    TParser parser;
    parser.X = 0.5;
    parser.SetExpression(text);
    EXPECT_EQ(parser.OperationKinds().size(), 447u);
    EXPECT_DOUBLE_EQ(parser.GetValue(), 32 * (0.5 - 13 * 0.5));
}

// Input no formula needs is refused with an error instead of exhausting the stack or the time.
TEST(FormulaLimits, DeepCostlyOrLongTextsAreRefusedWithAnError)
{
    TParser parser;
    parser.X = 2.0;
    const QString brackets100 =
        Repeated(QStringLiteral("("), 100) + QStringLiteral("X") + Repeated(QStringLiteral(")"), 100);
    parser.SetExpression(QStringLiteral("SIN") + brackets100 + QStringLiteral("+") + brackets100);
    EXPECT_DOUBLE_EQ(parser.GetValue(), std::sin(2.0) + 2.0);

    const QString brackets =
        Repeated(QStringLiteral("("), 2000) + QStringLiteral("X") + Repeated(QStringLiteral(")"), 2000);
    EXPECT_THROW(parser.SetExpression(brackets), ETooManyNestings);
    EXPECT_THROW(parser.SetExpression(NestedSin(500)), ETooManyNestings);
    EXPECT_THROW(parser.SetExpression(Chain(QStringLiteral("*"), 1500)), ETooManyNestings);
    EXPECT_THROW(parser.SetExpression(Chain(QStringLiteral("-"), 1500)), EExpressionTooComplex);
    EXPECT_THROW(parser.SetExpression(Repeated(QStringLiteral("1"), kMaxFormulaLength + 1)), EExpressionTooComplex);
}

TEST(Formula, OnParserErrorReceivesTheErrorInsteadOfARaise)
{
    TParser parser;
    QString seen;
    parser.SetOnParserError([&](TCustomParser& sender, const EMathParserError& error) {
        EXPECT_EQ(&sender, &parser);
        seen = error.Message();
    });
    parser.SetExpression(QStringLiteral("(X"));
    EXPECT_EQ(seen, texts::ParserMissingBracket);
    EXPECT_TRUE(parser.ParserError());
    EXPECT_EQ(parser.GetExpression(), QStringLiteral("(X"));
    EXPECT_EQ(parser.GetValue(), 0.0);
    parser.SetExpression(QStringLiteral("X+1"));
    EXPECT_FALSE(parser.ParserError());
    EXPECT_EQ(parser.GetValue(), 1.0);
}

TEST(Formula, NumberLiteralsFollowTheChosenNumberFormat)
{
    TParser parser;
    parser.SetExpression(QStringLiteral("2.5"));
    EXPECT_EQ(parser.GetValue(), 2.5);

    SetDecimalSeparator(QLatin1Char(','));
    parser.SetPascalNumberformat(false);
    parser.SetExpression(QStringLiteral("2,5"));
    EXPECT_EQ(parser.GetValue(), 2.5);
    EXPECT_THROW(parser.SetExpression(QStringLiteral("2.5")), ESyntaxError);
    // The first comma whose two sides both read splits the arguments: MAX(2, 5,1).
    parser.SetExpression(QStringLiteral("MAX(2,5,1)"));
    EXPECT_EQ(parser.GetValue(), 5.1);
    SetDecimalSeparator(QLatin1Char('.'));
}

} // namespace
} // namespace kredix
