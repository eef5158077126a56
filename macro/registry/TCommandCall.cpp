#include "macro/registry/TCommandCall.h"

#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/value/TValueOps.h"
#include "platform/system/TTextCodec.h"

#include <cmath>

namespace kredix {

namespace {

const TValue& EmptyValue()
{
    static const TValue empty;
    return empty;
}

} // namespace

const TValue& TCommandCall::Arg(int index) const
{
    if (index < 0 || std::size_t(index) >= FArgs.size())
        return EmptyValue();
    return FArgs[std::size_t(index)];
}

std::int32_t TCommandCall::Int(int index) const
{
    return ValueOps::ToInteger(Arg(index));
}

double TCommandCall::Number(int index) const
{
    return ValueOps::ToDouble(Arg(index));
}

double TCommandCall::FiniteNumber(int index) const
{
    const double value = Number(index);
    if (!std::isfinite(value))
        FailRange();
    return value;
}

QString TCommandCall::Text(int index) const
{
    const std::string text = ValueOps::ToText(Arg(index));
    return FromCp1250(QByteArrayView(text.data(), qsizetype(text.size())));
}

bool TCommandCall::Bool(int index) const
{
    return ValueOps::ToBoolean(Arg(index));
}

std::int32_t TCommandCall::Code(int index, std::int32_t low, std::int32_t high) const
{
    const std::int32_t value = Int(index);
    if (value < low || value > high)
        FailRange();
    return value;
}

void TCommandCall::SetVar(int index, TValue value) const
{
    if (index >= 0 && std::size_t(index) < FArgs.size())
        FArgs[std::size_t(index)] = std::move(value);
}

void TCommandCall::Fail(std::string_view format) const
{
    throw ECompilerError(FormatMessage(format, FName));
}

void TCommandCall::FailRange() const
{
    Fail(MacroText::ArgumentOutOfRange);
}

TScriptHandler MakeScriptHandler(std::string_view name, TCommandHandler handler)
{
    return [name, handler](QObject* self, TScriptArgs args, TValue& result) {
        handler(TCommandCall(name, args, self), result);
    };
}

} // namespace kredix
