#pragma once
// The host objects a script may name (one table per runner): upper-cased object name to
// upper-cased class name and the object's handle in the live-object table. A second entry of a
// name is ignored. The objects are not owned.

#include "macro/registry/TScriptObjects.h"

#include <string>
#include <string_view>
#include <unordered_map>

class QObject;

namespace kredix {

struct TObjItem {
    std::string ClassName;
    TObjectHandle Object = 0;
};

class TObjCollect {
public:
    void Add(std::string_view name, std::string_view className, QObject* object);
    const TObjItem* FindObject(std::string_view name) const;
    void Clear() { FItems.clear(); }
    bool IsEmpty() const { return FItems.empty(); }

    // The handles of every object in the table.
    TBoundObjects Handles() const;

private:
    std::unordered_map<std::string, TObjItem> FItems;
};

} // namespace kredix
