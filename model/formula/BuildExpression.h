#pragma once
// The formula compiler: turns a formula text into a compiled formula once, so that it can be
// evaluated many times with new variable values.

#include "model/formula/TCompiledFormula.h"
#include "model/formula/TParserNames.h"

#include <QString>

namespace kredix {

// Deepest level of operations below the whole formula, and most operations on one level.
constexpr int kMaxParserLevel = 20;
constexpr int kMaxLevelOperations = 50;
// Longest formula text, after trimming blanks at both ends.
constexpr int kMaxFormulaLength = 4096;

// Compiles text with the given names. The text is upper-cased (ASCII letters) and trimmed of
// blanks at both ends; then a blank inside raises EExpressionHasBlanks, unequal numbers of
// "(" and ")" EMissMatchingBracket, a longer text than kMaxFormulaLength EExpressionTooComplex.
// Each piece is compiled by the first form it has, in the order V, N, NEG, +, -, *, DIV, MOD,
// /, ^, F, F2 (TFormRecogniser.h); a piece with none raises ESyntaxError, an operation deeper
// than kMaxParserLevel ETooManyNestings, a level with more than kMaxLevelOperations
// EExpressionTooComplex. Number literals are read with "." as the decimal point when
// pascalNumberformat is set, else with the process decimal separator.
TCompiledFormula BuildExpression(const QString& text, const TParserNames& names, bool pascalNumberformat);

} // namespace kredix
