#include "model/formula/TCompiledFormula.h"

#include <cmath>

namespace kredix {

TCompiledFormula::TCompiledFormula(std::vector<TParserOperation> operations, std::unique_ptr<double[]> cells,
                                   std::size_t cellCount, const double* value)
    : FOperations(std::move(operations)), FCells(std::move(cells)), FCellCount(cellCount), FValue(value)
{}

bool TCompiledFormula::Evaluate(double& value) const
{
    for (const TParserOperation& operation : FOperations)
        operation.Routine(operation);
    // Every result has a cell of its own, so one pass over the cells finds any result that was
    // not finite, even when a later operation hid it (as ZERO(1/0) would).
    for (std::size_t i = 0; i < FCellCount; ++i)
        if (!std::isfinite(FCells[i]))
            return false;
    value = *FValue;
    return true;
}

std::vector<TOperationKind> TCompiledFormula::Kinds() const
{
    std::vector<TOperationKind> kinds;
    kinds.reserve(FOperations.size());
    for (const TParserOperation& operation : FOperations)
        kinds.push_back(operation.Kind);
    return kinds;
}

} // namespace kredix
