#include "macro/units/HostUnitSupport.h"

#include "macro/value/EValueError.h"
#include "macro/value/TValueOps.h"
#include "platform/system/TTextCodec.h"

#include <vector>

namespace kredix {

void RegisterHostRoutines(std::span<const THostRoutine> routines)
{
    for (const THostRoutine& routine : routines) {
        std::vector<std::uint8_t> kinds;
        for (char kind : routine.Kinds)
            kinds.push_back(std::uint8_t(kind == 'r'   ? TParamKind::pkVar
                                         : kind == 'a' ? TParamKind::pkArray
                                                       : TParamKind::pkValue));
        if (kinds.empty())
            kinds.push_back(std::uint8_t(TParamKind::pkNone));
        TScriptHandler handler = MakeScriptHandler(routine.Name, routine.Handler);
        if (routine.Function)
            RegisterScriptFunc(routine.Name, std::move(handler), kinds);
        else
            RegisterScriptProc(routine.Name, std::move(handler), kinds);
    }
}

void RegisterHostConstants(std::span<const THostConstant> constants)
{
    for (const THostConstant& constant : constants)
        RegisterScriptConst(constant.Name, TValue::Integer(constant.Value));
}

std::string TextArg(const TCommandCall& call, int index)
{
    return ValueOps::ToText(call.Arg(index));
}

TValue TextValue(std::string_view bytes)
{
    if (bytes.size() > std::size_t(TValue::MaxTextLength))
        throw EValueError(EValueError::TextTooLong);
    return TValue::Text(bytes);
}

TValue TextValue(const QString& text)
{
    const QByteArray bytes = ToCp1250(text);
    return TextValue(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace kredix
