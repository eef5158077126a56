#pragma once
// TCustomParser: a formula with named variables and functions. Setting Expression compiles the
// text once (BuildExpression); reading the value evaluates the compiled list with the current
// values of the variables' cells, so a new variable value needs no recompiling. The parser owns
// its compiled formula; the cells of its variables belong to whoever registered them (TParser:
// its own fields), and must outlive the parser. Not copyable: the compiled list points at them.
//
// Window thread only (the RND function draws from the process generator).

#include "model/formula/ParserErrors.h"
#include "model/formula/TCompiledFormula.h"
#include "model/formula/TParserNames.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kredix {

class TCustomParser {
public:
    // Called with the parser and the error instead of raising it when a compile fails.
    using TParserExceptionEvent = std::function<void(TCustomParser& sender, const EMathParserError& error)>;

    TCustomParser() = default;
    TCustomParser(const TCustomParser&) = delete;
    TCustomParser& operator=(const TCustomParser&) = delete;
    virtual ~TCustomParser() = default;

    const QString& GetExpression() const { return FExpression; }
    // Drops the compiled list, keeps text and, when it is not empty, compiles it. A failed
    // compile leaves no list and sets ParserError; then OnParserError is called when it is set,
    // else the EMathParserError propagates. A success clears ParserError.
    void SetExpression(const QString& text);

    // The formula's value; 0 without a compiled list. EMathError when it cannot be computed.
    double GetValue() const;
    // The same without raising: false, value unchanged, when it cannot be computed.
    bool Evaluate(double& value) const;

    // True (the default): number literals take "." as the decimal point in every locale;
    // false: the process decimal separator. Takes effect at the next compile.
    bool GetPascalNumberformat() const { return FPascalNumberformat; }
    void SetPascalNumberformat(bool pascal) { FPascalNumberformat = pascal; }

    void SetOnParserError(TParserExceptionEvent handler) { FOnParserError = std::move(handler); }
    // True after a failed compile, false after a successful one.
    bool ParserError() const { return FParserError; }

    // The operation kinds of the compiled list in run order; empty without one.
    std::vector<TOperationKind> OperationKinds() const;

protected:
    // Registers an upper-case name. A variable name already registered keeps its first cell;
    // a function name already registered in its list keeps its first routine.
    void AddVariable(const QString& name, double* cell);
    void AddFunction(const QString& name, TParserFunction function);
    void AddFunction2(const QString& name, TParserFunction2 function);

private:
    TParserNames FNames;
    QString FExpression;
    std::optional<TCompiledFormula> FCompiled;
    bool FPascalNumberformat = true;
    bool FParserError = false;
    TParserExceptionEvent FOnParserError;
};

} // namespace kredix
