#include "macro/value/EValueError.h"

#include "macro/TMacroTexts.h"

namespace kredix {

namespace {

std::string_view ReasonText(EValueError::TReason reason)
{
    switch (reason) {
    case EValueError::InvalidOperation: return MacroText::InvalidVariantOperation;
    case EValueError::InvalidConversion: return MacroText::InvalidVariantConversion;
    case EValueError::DivisionByZero: return MacroText::DivisionByZero;
    case EValueError::TextTooLong: return MacroText::TextTooLong;
    }
    return MacroText::InvalidVariantOperation;
}

} // namespace

EValueError::EValueError(TReason reason) : ECompilerError(ReasonText(reason)), FReason(reason) {}

} // namespace kredix
