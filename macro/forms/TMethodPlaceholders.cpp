#include "macro/forms/TMethodPlaceholders.h"

#include <algorithm>
#include <vector>

namespace kredix::forms {

namespace {

std::vector<TMethodNameHolder>& Placeholders()
{
    static std::vector<TMethodNameHolder> list;
    return list;
}

} // namespace

void ClearMethodPlaceholders()
{
    Placeholders().clear();
}

void AddMethodPlaceholder(QObject* component, const QByteArray& property, const QString& methodName)
{
    Placeholders().push_back({component, property, methodName});
}

std::optional<TMethodNameHolder> TakeMethodPlaceholder(const QObject* component, const QByteArray& property)
{
    auto& list = Placeholders();
    const auto found = std::find_if(list.begin(), list.end(), [&](const TMethodNameHolder& holder) {
        return holder.Component == component && holder.Property == property;
    });
    if (found == list.end())
        return std::nullopt;
    TMethodNameHolder holder = *found;
    list.erase(found);
    return holder;
}

int MethodPlaceholderCount()
{
    return int(Placeholders().size());
}

} // namespace kredix::forms
