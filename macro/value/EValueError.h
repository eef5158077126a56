#pragma once
// The error of a value operation that cannot be done: a conversion that is not possible, an
// operation a kind does not support, a division by zero, a text grown past its limit. It ends the
// run of the script that caused it.

#include "macro/ECompilerError.h"

#include <string_view>

namespace kredix {

class EValueError : public ECompilerError {
public:
    enum TReason { InvalidOperation, InvalidConversion, DivisionByZero, TextTooLong };

    explicit EValueError(TReason reason);

    TReason Reason() const { return FReason; }

private:
    TReason FReason;
};

} // namespace kredix
