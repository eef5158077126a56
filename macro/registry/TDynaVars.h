#pragma once
// The providers of dynamic variables: names a script uses like variables whose values live in the
// host. Each provider answers name -> variable number (-1 for a name it does not know), reads and
// writes by number. A provider owned by a script component is consulted only while that
// component compiles; a global one always.
//
// Compiled programs hold a provider's position in this list. Positions never move: a removed
// provider leaves a dead slot behind, which reads as an empty value and ignores writes, so a
// program compiled against a later provider keeps reaching it.
//
// Window thread only.

#include "macro/value/TValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QObject;

namespace kredix {

using TDynaVarNameTOId = std::function<std::int32_t(std::string_view name)>;
using TDynaGetVar = std::function<TValue(std::int32_t id)>;
using TDynaSetVar = std::function<void(std::int32_t id, const TValue& value)>;

class TDynaVars {
public:
    struct TFound {
        std::int32_t Provider = -1;
        std::int32_t Variable = -1;
    };

    // Owner nullptr: a global provider. Returns the provider's position.
    std::int32_t Add(std::string_view name, const QObject* owner, TDynaVarNameTOId nameToId, TDynaSetVar set,
                     TDynaGetVar get);
    // Kills the last live provider of that name (and of that owner, when one is given).
    void Remove(std::string_view name, const QObject* owner = nullptr);

    // Searches from the last provider to the first, skipping dead ones and those owned by
    // another component than compiling; Provider is -1 when no provider knows the name.
    TFound FindVariable(std::string_view name, const QObject* compiling) const;

    TValue Get(std::int32_t provider, std::int32_t variable) const;
    void Set(std::int32_t provider, std::int32_t variable, const TValue& value) const;

    std::int32_t Count() const { return std::int32_t(FItems.size()); }
    bool IsAlive(std::int32_t provider) const;

private:
    struct TDynaVarItem {
        std::string Name; // upper-cased
        const QObject* Owner = nullptr;
        bool Alive = true;
        TDynaVarNameTOId NameToId;
        TDynaGetVar Get;
        TDynaSetVar Set;
    };

    std::vector<TDynaVarItem> FItems;
};

// The providers of the program.
TDynaVars& DynaVars();

void RegisterDynaVars(std::string_view name, const QObject* owner, TDynaVarNameTOId nameToId, TDynaSetVar set,
                      TDynaGetVar get);
void RegisterGlobalDynaVars(std::string_view name, TDynaVarNameTOId nameToId, TDynaSetVar set, TDynaGetVar get);
void UnregisterDynaVars(std::string_view name);

} // namespace kredix
