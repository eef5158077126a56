#include "editor/lumera/PluginVerbNumber.h"

#include "platform/system/TRounding.h"

namespace kredix {

std::optional<TPluginVerb> DecodePluginVerb(double number)
{
    const long long n = RoundHalfEven(number);
    const long long plugin = n / 1000 - 1;
    const long long verb = n - 1000 * (plugin + 1) - 1;
    if (plugin < 0 || verb < 0)
        return std::nullopt;
    return TPluginVerb{static_cast<int>(plugin), static_cast<int>(verb)};
}

} // namespace kredix
