#include "model/formula/TFormRecogniser.h"

#include "model/formula/ParserErrors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <numbers>

namespace kredix {

namespace {

constexpr std::uint16_t Bit(TForm form)
{
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(form));
}

// The forms allowed left and right of each operator.
constexpr std::uint16_t kOperand = Bit(TForm::fmVariable) | Bit(TForm::fmNumber) | Bit(TForm::fmBracket)
                                   | Bit(TForm::fmFunction) | Bit(TForm::fmFunction2);
constexpr std::uint16_t kQuotient = Bit(TForm::fmDiv) | Bit(TForm::fmMod) | Bit(TForm::fmDivide);
constexpr std::uint16_t kLeftOfProduct = kOperand | Bit(TForm::fmNegation) | kQuotient | Bit(TForm::fmPower);
constexpr std::uint16_t kRightOfDifference = kOperand | Bit(TForm::fmMultiply) | kQuotient | Bit(TForm::fmPower);
constexpr std::uint16_t kLeftOfSum = kLeftOfProduct | Bit(TForm::fmSubtract) | Bit(TForm::fmMultiply);

struct TSides {
    std::uint16_t Left;
    std::uint16_t Right;
};

constexpr TSides SidesOf(TForm form)
{
    switch (form) {
    case TForm::fmAdd: return {kLeftOfSum, kRightOfDifference | Bit(TForm::fmAdd) | Bit(TForm::fmSubtract)};
    case TForm::fmSubtract: return {kLeftOfSum, kRightOfDifference};
    case TForm::fmMultiply: return {kLeftOfProduct, kRightOfDifference};
    case TForm::fmDivide:
    case TForm::fmDiv:
    case TForm::fmMod: return {kLeftOfProduct, kOperand | Bit(TForm::fmPower)};
    default: return {kOperand, kOperand};
    }
}

// The forms a side is tested for, cheapest first; B is tested apart (its side is replaced).
constexpr std::array kSideOrder = {
    TForm::fmVariable, TForm::fmNumber, TForm::fmNegation, TForm::fmAdd,   TForm::fmSubtract, TForm::fmMultiply,
    TForm::fmDiv,      TForm::fmMod,    TForm::fmDivide,   TForm::fmPower, TForm::fmFunction, TForm::fmFunction2,
};

// The forms that make a piece pass the syntax check (before B).
constexpr std::array kSyntaxOrder = {
    TForm::fmNumber, TForm::fmVariable, TForm::fmNegation, TForm::fmAdd,   TForm::fmSubtract,  TForm::fmMultiply,
    TForm::fmDiv,    TForm::fmMod,      TForm::fmDivide,   TForm::fmPower, TForm::fmFunction2, TForm::fmFunction,
};

char16_t OperatorOf(TForm form)
{
    switch (form) {
    case TForm::fmAdd: return u'+';
    case TForm::fmSubtract: return u'-';
    case TForm::fmMultiply: return u'*';
    case TForm::fmDivide: return u'/';
    default: return u'^';
    }
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Index just past the digits from i.
std::size_t SkipDigits(std::u16string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// True when text follows the fixed number syntax: optional sign, digits, an optional decimal
// point with digits (at least one digit in all), an optional exponent "E" with an optional sign
// and digits. scanned receives how many characters were looked at: the scan stops at the first
// character that breaks the syntax, so a piece that is no number costs little to reject.
bool IsNumberSyntax(std::u16string_view text, char16_t point, std::size_t& scanned)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const std::size_t integral = SkipDigits(text, i);
    std::size_t digits = integral - i;
    i = integral;
    if (i < text.size() && text[i] == point) {
        const std::size_t fraction = SkipDigits(text, i + 1);
        digits += fraction - i - 1;
        i = fraction;
    }
    scanned = i + 1;
    if (digits == 0)
        return false;
    if (i < text.size() && text[i] == u'E') {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const std::size_t exponent = SkipDigits(text, i);
        scanned = exponent + 1;
        if (exponent == i)
            return false;
        i = exponent;
    }
    return i == text.size();
}

// The value of a text in the number syntax, read the same in every locale.
double ReadNumber(std::u16string_view text, char16_t point)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    std::string ascii(text.size(), '\0');
    std::transform(text.begin(), text.end(), ascii.begin(),
                   [point](char16_t c) { return c == point ? '.' : static_cast<char>(c); });
    return strtod_l(ascii.c_str(), nullptr, cLocale);
}

} // namespace

// Counts the nesting of recognition for the length of a scope.
class TFormRecogniser::TNesting {
public:
    explicit TNesting(int& depth) : FDepth(depth)
    {
        if (++FDepth > kMaxDepth) {
            --FDepth;
            throw ETooManyNestings();
        }
    }
    ~TNesting() { --FDepth; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

private:
    int& FDepth;
};

TFormRecogniser::TFormRecogniser(std::u16string text, const TParserNames& names, char16_t point)
    : FText(std::move(text)), FNames(names), FPoint(point)
{
    const int length = static_cast<int>(FText.size());
    FDepthBefore.assign(static_cast<std::size_t>(length) + 1, 0);
    for (int i = 0; i < length; ++i) {
        const char16_t c = FText[static_cast<std::size_t>(i)];
        FDepthBefore[i + 1] = FDepthBefore[i] + (c == u'(') - (c == u')');
        switch (c) {
        case u'(': FOpen.push_back(i); break;
        case u',': FComma.push_back(i); break;
        case u'+': FPlus.push_back(i); break;
        case u'-': FMinus.push_back(i); break;
        case u'*': FStar.push_back(i); break;
        case u'/': FSlash.push_back(i); break;
        case u'^': FCaret.push_back(i); break;
        default: break;
        }
        const std::u16string_view word = std::u16string_view(FText).substr(static_cast<std::size_t>(i), 3);
        if (word == u"DIV")
            FDivWords.push_back(i);
        else if (word == u"MOD")
            FModWords.push_back(i);
    }
    // Next position where the depth falls below the depth at each position.
    FFallAfter.assign(FDepthBefore.size(), length + 1);
    std::vector<int> rising;
    for (int i = length; i >= 0; --i) {
        while (!rising.empty() && FDepthBefore[rising.back()] >= FDepthBefore[i])
            rising.pop_back();
        if (!rising.empty())
            FFallAfter[i] = rising.back();
        rising.push_back(i);
    }
}

QString TFormRecogniser::Piece(TTextSpan span) const
{
    const std::u16string_view view = View(span);
    return QString(reinterpret_cast<const QChar*>(view.data()), static_cast<qsizetype>(view.size()));
}

std::u16string_view TFormRecogniser::View(TTextSpan span) const
{
    return std::u16string_view(FText).substr(static_cast<std::size_t>(span.Start),
                                             static_cast<std::size_t>(span.Length()));
}

bool TFormRecogniser::Nested(TTextSpan span) const
{
    return FDepthBefore[span.End] == FDepthBefore[span.Start] && FFallAfter[span.Start] > span.End;
}

const std::vector<int>& TFormRecogniser::Positions(char16_t c) const
{
    switch (c) {
    case u'+': return FPlus;
    case u'-': return FMinus;
    case u'*': return FStar;
    case u'/': return FSlash;
    default: return FCaret;
    }
}

// Index into positions of the first position at or after from.
int TFormRecogniser::FirstAt(const std::vector<int>& positions, int from) const
{
    return static_cast<int>(std::lower_bound(positions.begin(), positions.end(), from) - positions.begin());
}

void TFormRecogniser::Spend(std::int64_t steps)
{
    FWork += steps;
    if (FWork > kMaxWork)
        throw EExpressionTooComplex();
}

std::uint64_t TFormRecogniser::Key(TTextSpan span, int form) const
{
    const auto width = static_cast<std::uint64_t>(FText.size()) + 1;
    return (static_cast<std::uint64_t>(span.Start) * width + static_cast<std::uint64_t>(span.End)) * (kFormCount + 1)
           + static_cast<std::uint64_t>(form);
}

// Whether the form could hold at all: the variable, number and bracket forms are decided by
// their own text; the others need their operator, word, "-" or "(" in the right place.
bool TFormRecogniser::HasCandidate(TForm form, TTextSpan span) const
{
    switch (form) {
    case TForm::fmVariable:
    case TForm::fmNumber:
    case TForm::fmBracket: return true;
    case TForm::fmNegation: return span.Length() > 0 && FText[span.Start] == u'-';
    case TForm::fmDiv:
    case TForm::fmMod: return HasPosition(form == TForm::fmDiv ? FDivWords : FModWords, span.Start + 1, span.End - 3);
    case TForm::fmFunction:
    case TForm::fmFunction2: return HasPosition(FOpen, span.Start + 1, span.End);
    default: return HasPosition(Positions(OperatorOf(form)), span.Start, span.End);
    }
}

bool TFormRecogniser::HasPosition(const std::vector<int>& positions, int from, int to) const
{
    const int index = FirstAt(positions, from);
    return index < static_cast<int>(positions.size()) && positions[static_cast<std::size_t>(index)] < to;
}

// Pieces that are not properly nested, the variable and number forms, and forms without a
// candidate are answered at once; the others are kept, since they test their operands in turn.
bool TFormRecogniser::Holds(TForm form, TTextSpan span)
{
    Spend(1);
    if (!Nested(span) || !HasCandidate(form, span))
        return false;
    if (form == TForm::fmVariable || form == TForm::fmNumber) {
        TFormMatch unused;
        return Match(form, span, unused);
    }
    const std::uint64_t key = Key(span, static_cast<int>(form));
    if (const auto known = FHolds.find(key); known != FHolds.end())
        return known->second;
    TNesting nesting(FDepth);
    TFormMatch unused;
    const bool holds = Match(form, span, unused);
    FHolds.emplace(key, holds);
    return holds;
}

std::optional<TTextSpan> TFormRecogniser::SyntaxCheck(TTextSpan span)
{
    Spend(1);
    if (!Nested(span))
        return std::nullopt;
    const std::uint64_t key = Key(span, kFormCount);
    if (const auto known = FSyntax.find(key); known != FSyntax.end())
        return known->second;
    TNesting nesting(FDepth);
    const std::optional<TTextSpan> result = CheckSyntax(span);
    FSyntax.emplace(key, result);
    return result;
}

std::optional<TTextSpan> TFormRecogniser::CheckSyntax(TTextSpan span)
{
    if (span.Length() == 0)
        return std::nullopt;
    for (TForm form : kSyntaxOrder)
        if (Holds(form, span))
            return span;
    TFormMatch bracket;
    if (MatchBracket(span, bracket))
        return bracket.First;
    return std::nullopt;
}

bool TFormRecogniser::Match(TForm form, TTextSpan span, TFormMatch& match, TSplitTrace* trace)
{
    switch (form) {
    case TForm::fmVariable: match.Variable = FindName(FNames.Variables, View(span)); return match.Variable != nullptr;
    case TForm::fmNumber: return MatchNumber(span, match.Number);
    case TForm::fmBracket: return MatchBracket(span, match);
    case TForm::fmNegation: return MatchNegation(span, match);
    case TForm::fmDiv:
    case TForm::fmMod: return MatchWord(form, span, match, trace);
    case TForm::fmFunction: return MatchFunction(span, match);
    case TForm::fmFunction2: return MatchFunction2(span, match, trace);
    default: return MatchOperator(form, span, match, trace);
    }
}

// Occurrences of the operator from the left; one at either end ends the search.
bool TFormRecogniser::MatchOperator(TForm form, TTextSpan span, TFormMatch& match, TSplitTrace* trace)
{
    const std::vector<int>& positions = Positions(OperatorOf(form));
    for (auto i = static_cast<std::size_t>(FirstAt(positions, span.Start));
         i < positions.size() && positions[i] < span.End; ++i) {
        Spend(1);
        const int at = positions[i];
        if (at == span.Start || at == span.End - 1)
            return false;
        const TTextSpan left{span.Start, at};
        const TTextSpan right{at + 1, span.End};
        if (trace)
            *trace = {true, left, right};
        if (MatchSides(form, left, right, match))
            return true;
    }
    return false;
}

// Occurrences of "DIV" or "MOD" from the left; one at either end is passed over.
bool TFormRecogniser::MatchWord(TForm form, TTextSpan span, TFormMatch& match, TSplitTrace* trace)
{
    const std::vector<int>& positions = form == TForm::fmDiv ? FDivWords : FModWords;
    constexpr int kWordLength = 3;
    for (auto i = static_cast<std::size_t>(FirstAt(positions, span.Start + 1));
         i < positions.size() && positions[i] + kWordLength < span.End; ++i) {
        Spend(1);
        const int at = positions[i];
        const TTextSpan left{span.Start, at};
        const TTextSpan right{at + kWordLength, span.End};
        if (trace)
            *trace = {true, left, right};
        if (MatchSides(form, left, right, match))
            return true;
    }
    return false;
}

bool TFormRecogniser::MatchSides(TForm form, TTextSpan left, TTextSpan right, TFormMatch& match)
{
    if (!Nested(left) || !Nested(right))
        return false;
    const TSides sides = SidesOf(form);
    if (!SideFits(sides.Left, left) || !SideFits(sides.Right, right))
        return false;
    match.First = left;
    match.Second = right;
    return true;
}

// True when side has one of the forms; a side that is B becomes its inner text.
bool TFormRecogniser::SideFits(std::uint16_t forms, TTextSpan& side)
{
    TFormMatch bracket;
    if ((forms & Bit(TForm::fmBracket)) && MatchBracket(side, bracket)) {
        side = bracket.First;
        return true;
    }
    for (TForm form : kSideOrder)
        if ((forms & Bit(form)) && Holds(form, side))
            return true;
    return false;
}

bool TFormRecogniser::MatchBracket(TTextSpan span, TFormMatch& match)
{
    if (span.Length() < 2 || FText[span.Start] != u'(' || FText[span.End - 1] != u')')
        return false;
    const std::optional<TTextSpan> inner = SyntaxCheck({span.Start + 1, span.End - 1});
    if (!inner)
        return false;
    match.First = *inner;
    return true;
}

bool TFormRecogniser::MatchNegation(TTextSpan span, TFormMatch& match)
{
    if (span.Length() == 0 || FText[span.Start] != u'-')
        return false;
    const TTextSpan rest{span.Start + 1, span.End};
    if (MatchBracket(rest, match))
        return true;
    if (Holds(TForm::fmVariable, rest) || Holds(TForm::fmPower, rest) || Holds(TForm::fmFunction, rest)
        || Holds(TForm::fmFunction2, rest)) {
        match.First = rest;
        return true;
    }
    return false;
}

// A one-argument function name before the first "(", then B.
bool TFormRecogniser::MatchFunction(TTextSpan span, TFormMatch& match)
{
    const int index = FirstAt(FOpen, span.Start);
    if (index == static_cast<int>(FOpen.size()) || FOpen[index] >= span.End || FOpen[index] == span.Start)
        return false;
    const int open = FOpen[index];
    const TParserFunction function = FindName(FNames.Functions, View({span.Start, open}));
    if (!function || !MatchBracket({open, span.End}, match))
        return false;
    match.Function = function;
    return true;
}

// A two-argument function name before the first "(", two pieces split at a comma, ")" at the
// end. Commas are tried from the left; one at either end of the arguments ends the search.
bool TFormRecogniser::MatchFunction2(TTextSpan span, TFormMatch& match, TSplitTrace* trace)
{
    const int index = FirstAt(FOpen, span.Start);
    if (index == static_cast<int>(FOpen.size()) || FOpen[index] >= span.End || FOpen[index] == span.Start
        || FText[span.End - 1] != u')')
        return false;
    const int open = FOpen[index];
    const TParserFunction2 function = FindName(FNames.Functions2, View({span.Start, open}));
    if (!function)
        return false;
    const TTextSpan arguments{open + 1, span.End - 1};
    for (auto i = static_cast<std::size_t>(FirstAt(FComma, arguments.Start));
         i < FComma.size() && FComma[i] < arguments.End; ++i) {
        Spend(1);
        const int comma = FComma[i];
        if (comma == arguments.Start || comma == arguments.End - 1)
            return false;
        const TTextSpan first{arguments.Start, comma};
        const TTextSpan second{comma + 1, arguments.End};
        if (trace)
            *trace = {true, first, second};
        const std::optional<TTextSpan> a = SyntaxCheck(first);
        const std::optional<TTextSpan> b = a ? SyntaxCheck(second) : std::nullopt;
        if (a && b) {
            match.First = *a;
            match.Second = *b;
            match.Function2 = function;
            return true;
        }
    }
    return false;
}

bool TFormRecogniser::MatchNumber(TTextSpan span, double& value)
{
    const std::u16string_view text = View(span);
    if (text == u"PI" || text == u"-PI") {
        value = text.front() == u'-' ? -std::numbers::pi : std::numbers::pi;
        return true;
    }
    std::size_t scanned = 0;
    const bool number = IsNumberSyntax(text, FPoint, scanned);
    Spend(static_cast<std::int64_t>(scanned));
    if (!number)
        return false;
    value = ReadNumber(text, FPoint);
    return std::isfinite(value);
}

} // namespace kredix
