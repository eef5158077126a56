#pragma once
// TFormRecogniser: tells which forms a piece of a formula's text has, the syntax that decides
// how a formula is compiled. The text is the upper-cased formula; a piece is a span of it. The
// forms:
//   V   a registered variable name          N   a number literal ("PI" and "-PI" too)
//   B   "(" text that passes the syntax check ")"
//   NEG "-" then B, or "-" then V, ^, F or F2 ("-5" is N, not NEG)
//   F   a one-argument function name, then B  F2  a two-argument function name, "(", two
//       pieces that pass the syntax check split at a comma, ")"
//   + - * / ^ DIV MOD   left and right of an occurrence of the operator, each of the forms the
//       operator allows on that side (kLeftForms, kRightForms in the .cpp), tried from the left
// The side tables give the precedence: + and - weakest, then *, then /, DIV and MOD, then
// negation, then ^; -, /, DIV and MOD group from the left, + and * from the right.
//
// Every answer is kept, so each piece is tested for each form at most once. Reading is bounded:
// recognising may nest at most kMaxDepth deep (ETooManyNestings beyond) and spend at most
// kMaxWork steps (EExpressionTooComplex beyond), so no text can exhaust the stack or the time.

#include "model/formula/TParserNames.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kredix {

// A piece of the text: the characters from Start up to, not including, End.
struct TTextSpan {
    int Start = 0;
    int End = 0;
    int Length() const { return End - Start; }
};

enum class TForm : std::uint8_t {
    fmVariable,
    fmNumber,
    fmBracket,
    fmNegation,
    fmAdd,
    fmSubtract,
    fmMultiply,
    fmDivide,
    fmDiv,
    fmMod,
    fmPower,
    fmFunction,
    fmFunction2,
};
constexpr int kFormCount = 13;

// What a form found in a piece: its operands (the sides of an operator, the arguments of F2,
// the operand of B, NEG and F, each stripped of enclosing brackets) and the value, cell or
// routine a V, N, F or F2 names.
struct TFormMatch {
    TTextSpan First;
    TTextSpan Second;
    double Number = 0.0;
    double* Variable = nullptr;
    TParserFunction Function = nullptr;
    TParserFunction2 Function2 = nullptr;
};

// The last split tried on a piece: where an operator or a comma divided it in two.
struct TSplitTrace {
    bool Tried = false;
    TTextSpan First;
    TTextSpan Second;
};

class TFormRecogniser {
public:
    static constexpr int kMaxDepth = 256;
    // A formula of several hundred operations within the level limits takes a few per cent of this.
    static constexpr std::int64_t kMaxWork = 2'000'000;

    // text: the upper-cased formula; names and the number format as the parser has them; point
    // is the decimal point of number literals.
    TFormRecogniser(std::u16string text, const TParserNames& names, char16_t point);

    QString Piece(TTextSpan span) const;
    TTextSpan Whole() const { return {0, static_cast<int>(FText.size())}; }

    // True when span has the form; match receives what it found, trace each split tried.
    bool Match(TForm form, TTextSpan span, TFormMatch& match, TSplitTrace* trace = nullptr);

private:
    class TNesting;

    // The piece stripped of enclosing brackets when it passes the syntax check: it is N or V,
    // or has one of the forms NEG, +, -, *, DIV, MOD, /, ^, F2, F (in this order), or is B.
    std::optional<TTextSpan> SyntaxCheck(TTextSpan span);

    // Match without its findings, each answer kept.
    bool Holds(TForm form, TTextSpan span);
    bool HasCandidate(TForm form, TTextSpan span) const;
    // True when a position lies in from .. to - 1.
    bool HasPosition(const std::vector<int>& positions, int from, int to) const;
    std::optional<TTextSpan> CheckSyntax(TTextSpan span);
    bool MatchOperator(TForm form, TTextSpan span, TFormMatch& match, TSplitTrace* trace);
    bool MatchWord(TForm form, TTextSpan span, TFormMatch& match, TSplitTrace* trace);
    bool MatchSides(TForm form, TTextSpan left, TTextSpan right, TFormMatch& match);
    bool SideFits(std::uint16_t forms, TTextSpan& side);
    bool MatchBracket(TTextSpan span, TFormMatch& match);
    bool MatchNegation(TTextSpan span, TFormMatch& match);
    bool MatchFunction(TTextSpan span, TFormMatch& match);
    bool MatchFunction2(TTextSpan span, TFormMatch& match, TSplitTrace* trace);
    bool MatchNumber(TTextSpan span, double& value);
    std::u16string_view View(TTextSpan span) const;
    // True when the piece holds as many "(" as ")" and none of its beginnings more ")" than "(".
    // A piece of any form is (names hold no brackets), so no other piece needs testing.
    bool Nested(TTextSpan span) const;
    // Positions of c within span, in order.
    const std::vector<int>& Positions(char16_t c) const;
    int FirstAt(const std::vector<int>& positions, int from) const;
    void Spend(std::int64_t steps);
    std::uint64_t Key(TTextSpan span, int form) const;

    std::u16string FText;
    const TParserNames& FNames;
    char16_t FPoint;
    std::vector<int> FDepthBefore; // number of "(" less number of ")" before each position
    std::vector<int> FFallAfter;   // the next position whose depth is below this one's
    std::vector<int> FOpen, FComma, FPlus, FMinus, FStar, FSlash, FCaret, FDivWords, FModWords;
    std::unordered_map<std::uint64_t, bool> FHolds;
    std::unordered_map<std::uint64_t, std::optional<TTextSpan>> FSyntax;
    int FDepth = 0;
    std::int64_t FWork = 0;
};

} // namespace kredix
