#include "macro/registry/ScriptHelpers.h"

#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/registry/TScriptObjects.h"
#include "macro/value/EValueError.h"
#include "macro/value/TValueOps.h"

#include <QMetaProperty>

#include <algorithm>
#include <charconv>

namespace kredix {

TValue ObjectToVariant(QObject* object)
{
    return object == nullptr ? TValue() : TValue::Object(ScriptObjectHandle(object));
}

QObject* VariantToObject(const TValue& value)
{
    if (value.Kind() == TValueKind::vkObject)
        return FindScriptObject(value.ObjectHandle());
    if (value.Kind() == TValueKind::vkInteger) {
        const TBoundObjects* bound = RunningBoundObjects();
        const auto handle = TObjectHandle(value.IntValue());
        if (bound != nullptr && bound->Contains(handle))
            return FindScriptObject(handle);
    }
    return nullptr;
}

std::int32_t ScriptArrayToConstArray(const TValue& scriptArray, std::span<TValue> target)
{
    if (scriptArray.Kind() != TValueKind::vkArray || scriptArray.ArrayCount() == 0)
        return 0;
    std::int32_t n = 0;
    try {
        n = ValueOps::ToInteger(scriptArray.Element(0));
    } catch (const EValueError&) {
        n = 0;
    }
    n = std::clamp(n, 0, scriptArray.ArrayCount() - 1);
    if (std::size_t(n) > target.size())
        throw ECompilerError(MacroText::TooManyArguments);
    for (std::int32_t i = 0; i < n; ++i)
        target[std::size_t(i)] = scriptArray.Element(i + 1);
    return n;
}

std::string StripNumericSuffix(std::string_view name)
{
    const auto underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 == name.size())
        return std::string(name);
    const std::string_view suffix = name.substr(underscore + 1);
    const bool digits = std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= '0' && c <= '9'; });
    return std::string(digits ? name.substr(0, underscore) : name);
}

std::int32_t HexTextToInt(std::string_view text)
{
    const auto dollar = text.find('$');
    std::string_view digits = dollar == std::string_view::npos ? text : text.substr(dollar + 1);
    if (dollar != std::string_view::npos && dollar != 0)
        return 0;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return 0;
    return std::int32_t(value);
}

void BindNotifyEvent(QObject* component, std::string_view propertyName, const TNotifyEvent& method)
{
    if (component == nullptr || propertyName.empty() || !method)
        return;
    const QMetaObject* meta = component->metaObject();
    const int index = meta->indexOfProperty(QByteArray(propertyName.data(), qsizetype(propertyName.size())));
    if (index < 0)
        return;
    QByteArray typeName(meta->property(index).typeName());
    typeName = typeName.mid(typeName.lastIndexOf(':') + 1);
    if (typeName.compare("TNotifyEvent", Qt::CaseInsensitive) != 0)
        return;
    meta->property(index).write(component, QVariant::fromValue(method));
}

} // namespace kredix
