// The formula compiler. Pieces of the formula are visited depth first, first operand before
// second, from the whole formula (level 0) down. Each operation goes onto the level below the
// piece whose value it computes, in the order operations are made; the compiled list then runs
// the deepest level first, each level in that order, up to level 1, so every operand is
// computed before it is used.

#include "model/formula/BuildExpression.h"

#include "model/formula/ParserErrors.h"
#include "model/formula/ParserRoutines.h"
#include "model/formula/TFormRecogniser.h"
#include "platform/system/TDecimalSeparator.h"

#include <array>
#include <cmath>
#include <optional>

namespace kredix {

namespace {

// The order in which a piece's form is looked for.
constexpr std::array kVisitOrder = {
    TForm::fmVariable, TForm::fmNumber, TForm::fmNegation, TForm::fmAdd,   TForm::fmSubtract, TForm::fmMultiply,
    TForm::fmDiv,      TForm::fmMod,    TForm::fmDivide,   TForm::fmPower, TForm::fmFunction, TForm::fmFunction2,
};

// A cell while compiling: a variable's own, or an index into the formula's cells.
struct TCellRef {
    double* Variable = nullptr;
    std::size_t Index = 0;
};

struct TBuildOperation {
    TOperationKind Kind = TOperationKind::okPlaceholder;
    TCellRef Left;
    TCellRef Right;
    std::size_t Result = 0;
    TParserFunction Function = nullptr;
    TParserFunction2 Function2 = nullptr;
};

bool HasTwoOperands(TOperationKind kind)
{
    switch (kind) {
    case TOperationKind::okNegate:
    case TOperationKind::okSquare:
    case TOperationKind::okCube:
    case TOperationKind::okFourthPower:
    case TOperationKind::okFunction: return false;
    default: return true;
    }
}

std::u16string UpperCaseTrimmed(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    std::u16string upper;
    upper.reserve(static_cast<std::size_t>(end - start));
    for (qsizetype i = start; i < end; ++i) {
        const char16_t c = text[i].unicode();
        upper.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c);
    }
    return upper;
}

void CheckText(const std::u16string& text)
{
    int open = 0;
    int close = 0;
    for (char16_t c : text) {
        if (c == u' ')
            throw EExpressionHasBlanks();
        open += c == u'(';
        close += c == u')';
    }
    if (open != close)
        throw EMissMatchingBracket();
    if (text.size() > static_cast<std::size_t>(kMaxFormulaLength))
        throw EExpressionTooComplex();
}

class TFormulaBuilder {
public:
    TFormulaBuilder(std::u16string text, const TParserNames& names, char16_t point)
        : FRecogniser(std::move(text), names, point)
    {}

    TCompiledFormula Build()
    {
        TTextSpan whole = FRecogniser.Whole();
        TFormMatch bracket;
        while (FRecogniser.Match(TForm::fmBracket, whole, bracket))
            whole = bracket.First;
        const TCellRef value = Visit(whole, 0);
        return Link(value);
    }

private:
    // The form of the piece, in the visit order; ESyntaxError when it has none.
    TForm FindForm(TTextSpan span, TFormMatch& match)
    {
        TSplitTrace trace;
        for (TForm form : kVisitOrder)
            if (FRecogniser.Match(form, span, match, &trace))
                return form;
        if (trace.Tried)
            throw ESyntaxError(FRecogniser.Piece(trace.First), FRecogniser.Piece(trace.Second));
        throw ESyntaxError(FRecogniser.Piece(span));
    }

    // The operation kind of a form other than V and N.
    TOperationKind KindOf(TForm form, const TFormMatch& match)
    {
        switch (form) {
        case TForm::fmNegation: return TOperationKind::okNegate;
        case TForm::fmAdd: return TOperationKind::okAdd;
        case TForm::fmSubtract: return TOperationKind::okSubtract;
        case TForm::fmMultiply: return TOperationKind::okMultiply;
        case TForm::fmDivide: return TOperationKind::okDivide;
        case TForm::fmDiv: return TOperationKind::okDiv;
        case TForm::fmMod: return TOperationKind::okMod;
        case TForm::fmFunction: return TOperationKind::okFunction;
        case TForm::fmFunction2: return TOperationKind::okFunction2;
        default: return PowerKind(match.Second);
        }
    }

    // A constant whole exponent picks square, cube, fourth or whole power; any other exponent
    // the general power.
    TOperationKind PowerKind(TTextSpan exponent)
    {
        TFormMatch number;
        if (!FRecogniser.Match(TForm::fmNumber, exponent, number))
            return TOperationKind::okPower;
        const double value = number.Number;
        constexpr double kTwoTo63 = 9223372036854775808.0;
        if (std::trunc(value) != value || !(std::fabs(value) < kTwoTo63))
            return TOperationKind::okPower;
        switch (static_cast<long long>(value)) {
        case 2: return TOperationKind::okSquare;
        case 3: return TOperationKind::okCube;
        case 4: return TOperationKind::okFourthPower;
        default: return TOperationKind::okIntPower;
        }
    }

    TCellRef NewCell(double value)
    {
        FCells.push_back(value);
        return {nullptr, FCells.size() - 1};
    }

    // Compiles the piece whose value goes to an operation of level; returns the cell that
    // holds the piece's value.
    TCellRef Visit(TTextSpan span, int level)
    {
        TFormMatch match;
        const TForm form = FindForm(span, match);
        if (form == TForm::fmVariable)
            return {match.Variable, 0};
        if (form == TForm::fmNumber)
            return NewCell(match.Number);
        const int below = level + 1;
        if (below > kMaxParserLevel)
            throw ETooManyNestings();
        std::vector<TBuildOperation>& operations = FLevels[static_cast<std::size_t>(below)];
        if (operations.size() >= static_cast<std::size_t>(kMaxLevelOperations))
            throw EExpressionTooComplex();
        const std::size_t index = operations.size();
        TBuildOperation operation;
        operation.Kind = KindOf(form, match);
        operation.Function = match.Function;
        operation.Function2 = match.Function2;
        operation.Result = NewCell(0.0).Index;
        operations.push_back(operation);
        const TCellRef left = Visit(match.First, below);
        operations[index].Left = left;
        if (HasTwoOperands(operation.Kind)) {
            const TCellRef right = Visit(match.Second, below);
            operations[index].Right = right;
        }
        return {nullptr, operation.Result};
    }

    TCompiledFormula Link(TCellRef value)
    {
        auto cells = std::make_unique<double[]>(FCells.size());
        std::copy(FCells.begin(), FCells.end(), cells.get());
        const auto resolve = [&cells](TCellRef ref) -> double* {
            return ref.Variable ? ref.Variable : &cells[ref.Index];
        };
        std::vector<TParserOperation> list;
        for (int level = kMaxParserLevel; level >= 1; --level)
            for (const TBuildOperation& operation : FLevels[static_cast<std::size_t>(level)]) {
                TParserOperation linked;
                linked.Kind = operation.Kind;
                linked.Routine = RoutineOf(operation.Kind);
                linked.Left = resolve(operation.Left);
                linked.Right = HasTwoOperands(operation.Kind) ? resolve(operation.Right) : nullptr;
                linked.Result = &cells[operation.Result];
                linked.Function = operation.Function;
                linked.Function2 = operation.Function2;
                list.push_back(linked);
            }
        double* result = resolve(value);
        if (list.empty()) {
            TParserOperation placeholder;
            placeholder.Routine = RoutineOf(TOperationKind::okPlaceholder);
            placeholder.Left = result;
            placeholder.Result = result;
            list.push_back(placeholder);
        }
        return TCompiledFormula(std::move(list), std::move(cells), FCells.size(), result);
    }

    TFormRecogniser FRecogniser;
    std::array<std::vector<TBuildOperation>, kMaxParserLevel + 1> FLevels;
    std::vector<double> FCells;
};

} // namespace

TCompiledFormula BuildExpression(const QString& text, const TParserNames& names, bool pascalNumberformat)
{
    std::u16string upper = UpperCaseTrimmed(text);
    CheckText(upper);
    const char16_t point = pascalNumberformat ? u'.' : DecimalSeparator().unicode();
    return TFormulaBuilder(std::move(upper), names, point).Build();
}

} // namespace kredix
