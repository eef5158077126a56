#pragma once
// The parameter scanner of the script component: it reads a script text with the Makrolin lexer
// and lists every parameter reference, a parameter character followed at once by an identifier,
// in text order and with repetitions. The lexer reads strings and comments whole, so a parameter
// character inside them is no reference; reserved words, type names and registered constants are
// no identifiers, so they name no parameter. A parameter character followed by a blank is no
// reference either.
//
// Lexical errors of the text raise the compiler's error.

#include "macro/compiler/TLMCompiler.h"

#include <string>
#include <string_view>
#include <vector>

namespace kredix {

class TLineList;
class TParamCollection;

struct TParamRef {
    std::string Name;     // upper-cased
    std::size_t Position; // 1-based index of the parameter character in the text
};

class TUpdParam : public TLMCompiler {
public:
    TUpdParam(std::string_view text, char paramChar);

    // Scans the text; writes nothing.
    void Compile() override;

    const std::vector<TParamRef>& References() const { return FReferences; }

private:
    char FParamChar;
    std::vector<TParamRef> FReferences;
};

// The references of the lines' text (joined by CR LF, in Windows-1250).
std::vector<TParamRef> ScanParams(const TLineList& lines, QChar paramChar);

// Makes params hold exactly the names the lines reference: items of names no longer referenced
// go, new names are added without a value; survivors keep their order and values.
void SyncParams(TParamCollection& params, const TLineList& lines, QChar paramChar);

// Replaces every reference in the lines by the text value of its parameter (every referenced
// name must be in params, as SyncParams makes it).
void SubstituteParams(TLineList& lines, const TParamCollection& params, QChar paramChar);

} // namespace kredix
