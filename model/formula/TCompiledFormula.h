#pragma once
// TCompiledFormula: a formula compiled into a flat list of operations (BuildExpression). It owns
// the cells of its number literals and of its operations' results; the cells of variables belong
// to their owner and are read at each evaluation, so a new variable value needs no recompiling.
// The list runs every operation after the operations that compute its operands; the formula's
// value is the result of the last one (or the cell of the one variable or number that makes up
// the whole formula, under a placeholder operation).

#include "model/formula/TParserOperation.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace kredix {

class TCompiledFormula {
public:
    // operations: in run order, pointing into cells (cellCount values) or into variables;
    // value: the cell that holds the formula's value.
    TCompiledFormula(std::vector<TParserOperation> operations, std::unique_ptr<double[]> cells, std::size_t cellCount,
                     const double* value);

    // Runs the list; false, value unchanged, when an operation's result is not finite (the
    // formula cannot be computed for the current variables).
    bool Evaluate(double& value) const;
    // The kinds of the operations in run order.
    std::vector<TOperationKind> Kinds() const;

private:
    std::vector<TParserOperation> FOperations;
    std::unique_ptr<double[]> FCells;
    std::size_t FCellCount = 0;
    const double* FValue = nullptr;
};

} // namespace kredix
