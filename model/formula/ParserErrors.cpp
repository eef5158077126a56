#include "model/formula/ParserErrors.h"

#include "model/formula/ParserTexts.h"
#include "platform/system/QuotedText.h"

namespace kredix {

EExpressionHasBlanks::EExpressionHasBlanks() : EMathParserError(texts::ParserHasBlanks) {}

EMissMatchingBracket::EMissMatchingBracket() : EMathParserError(texts::ParserMissingBracket) {}

ESyntaxError::ESyntaxError(const QString& piece) : EMathParserError(texts::ParserSyntaxError.arg(QuotedText(piece))) {}

ESyntaxError::ESyntaxError(const QString& first, const QString& second)
    : EMathParserError(texts::ParserSyntaxErrorSplit.arg(QuotedText(first), QuotedText(second)))
{}

ETooManyNestings::ETooManyNestings() : EMathParserError(texts::ParserTooManyNestings) {}

EExpressionTooComplex::EExpressionTooComplex() : EMathParserError(texts::ParserTooComplex) {}

EMathError::EMathError() : Exception(texts::ParserCannotEvaluate) {}

} // namespace kredix
