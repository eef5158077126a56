#include "model/formula/ParserErrors.h"

#include "model/formula/ParserTexts.h"

namespace kredix {

EExpressionHasBlanks::EExpressionHasBlanks() : EMathParserError(texts::ParserHasBlanks) {}

EMissMatchingBracket::EMissMatchingBracket() : EMathParserError(texts::ParserMissingBracket) {}

ESyntaxError::ESyntaxError(const QString& piece) : EMathParserError(texts::ParserSyntaxError.arg(piece)) {}

ESyntaxError::ESyntaxError(const QString& first, const QString& second)
    : EMathParserError(texts::ParserSyntaxErrorSplit.arg(first, second))
{}

ETooManyNestings::ETooManyNestings() : EMathParserError(texts::ParserTooManyNestings) {}

EExpressionTooComplex::EExpressionTooComplex() : EMathParserError(texts::ParserTooComplex) {}

EMathError::EMathError() : Exception(texts::ParserCannotEvaluate) {}

} // namespace kredix
