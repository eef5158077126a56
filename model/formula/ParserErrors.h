#pragma once
// The exceptions of the formula parser. Compiling a formula raises one of the EMathParserError
// classes; reading the value of a formula that cannot be computed raises EMathError.

#include "platform/system/Exception.h"

#include <QString>

namespace kredix {

class EMathParserError : public Exception {
public:
    using Exception::Exception;
};

// A blank (character 32) inside the formula.
class EExpressionHasBlanks : public EMathParserError {
public:
    EExpressionHasBlanks();
};

// Unequal numbers of "(" and ")".
class EMissMatchingBracket : public EMathParserError {
public:
    EMissMatchingBracket();
};

// A piece of the formula fits no form. Pieces shows the two parts of the last split tried on
// it, or the piece itself when none was tried.
class ESyntaxError : public EMathParserError {
public:
    explicit ESyntaxError(const QString& piece);
    ESyntaxError(const QString& first, const QString& second);
};

// An operation would lie deeper than the deepest level, or the formula nests too deeply to be
// read at all.
class ETooManyNestings : public EMathParserError {
public:
    ETooManyNestings();
};

// A level would hold more operations than it can, or the formula is too long or too costly to
// read.
class EExpressionTooComplex : public EMathParserError {
public:
    EExpressionTooComplex();
};

// The formula's value cannot be computed for the current variables.
class EMathError : public Exception {
public:
    EMathError();
};

} // namespace kredix
