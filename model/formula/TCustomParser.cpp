#include "model/formula/TCustomParser.h"

#include "model/formula/BuildExpression.h"

namespace kredix {

void TCustomParser::SetExpression(const QString& text)
{
    FCompiled.reset();
    FExpression = text;
    if (text.isEmpty())
        return;
    try {
        FCompiled.emplace(BuildExpression(text, FNames, FPascalNumberformat));
        FParserError = false;
    } catch (const EMathParserError& error) {
        FParserError = true;
        if (!FOnParserError)
            throw;
        FOnParserError(*this, error);
    }
}

double TCustomParser::GetValue() const
{
    double value = 0.0;
    if (!Evaluate(value))
        throw EMathError();
    return value;
}

bool TCustomParser::Evaluate(double& value) const
{
    if (!FCompiled) {
        value = 0.0;
        return true;
    }
    return FCompiled->Evaluate(value);
}

std::vector<TOperationKind> TCustomParser::OperationKinds() const
{
    return FCompiled ? FCompiled->Kinds() : std::vector<TOperationKind>();
}

void TCustomParser::AddVariable(const QString& name, double* cell)
{
    FNames.Variables.emplace(name.toStdU16String(), cell);
}

void TCustomParser::AddFunction(const QString& name, TParserFunction function)
{
    FNames.Functions.emplace(name.toStdU16String(), function);
}

void TCustomParser::AddFunction2(const QString& name, TParserFunction2 function)
{
    FNames.Functions2.emplace(name.toStdU16String(), function);
}

} // namespace kredix
