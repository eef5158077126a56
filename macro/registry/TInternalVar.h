#pragma once
// The internal variables of the macro language, provider "__InternalVar": the global Result
// (variable 0) and the Hal params, named values that survive from one script to the next, kept
// in the order in which each name was first set (variable n is the n-th of them). The scripts
// reach the Hal params through "ClearHalParams", "GetHalParam" and "SetHalParam".

#include "macro/value/TValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kredix {

class TScriptRegistry;

class TInternalVar {
public:
    static constexpr std::string_view ProviderName = "__InternalVar";

    // 0 for "Result", n for the n-th Hal param, -1 for any other name.
    std::int32_t NameToId(std::string_view name) const;
    // Variable 0 is Result; a number without a Hal param reads the integer 0 and ignores writes.
    TValue Get(std::int32_t id) const;
    void Set(std::int32_t id, const TValue& value);

    const TValue& Result() const { return FResult; }
    void SetResult(const TValue& value) { FResult = value; }

    void ClearHalParams() { FHalParams.clear(); }
    // The named value, or the integer 0 when the name is not set.
    TValue GetHalParam(std::string_view name) const;
    void SetHalParam(std::string_view name, const TValue& value);
    std::int32_t HalParamCount() const { return std::int32_t(FHalParams.size()); }

private:
    TValue FResult;
    std::vector<std::pair<std::string, TValue>> FHalParams; // upper-cased names
};

// The internal variables of the program, registered as a global provider on first use.
TInternalVar& InternalVars();

// Registers the Hal param routines; called once when the registry is made.
void RegisterInternalVarRoutines(TScriptRegistry& registry);

} // namespace kredix
