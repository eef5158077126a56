#pragma once
// The compiler's symbol table: full upper-cased names (scope prefix and name, as "SUM.I") of
// variables, parameters, results and routines. A variable's number is its register; a routine's
// number is its entry label.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kredix {

enum class TSymbolKind : std::uint8_t { skVariable = 0, skRoutine = 1 };

struct TIdentListItem {
    std::int32_t Number = 0;
    std::string TypeName;
    TSymbolKind Kind = TSymbolKind::skVariable;
    std::int32_t ParamCount = 0;
    std::vector<std::uint8_t> ParamKinds; // 0 value, 1 variable
    std::vector<std::string> ParamNames;  // in declaration order
};

class TIdentList {
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

public:
    using TMap = std::unordered_map<std::string, TIdentListItem, THash, std::equal_to<>>;

    // Adds an upper-cased name; a name already present keeps its entry, which is returned.
    TIdentListItem& AddIdent(const std::string& name, std::int32_t number);
    const TIdentListItem* FindId(std::string_view name) const;
    TIdentListItem* FindId(std::string_view name);
    std::size_t Count() const { return FItems.size(); }
    const TMap& Items() const { return FItems; }

private:
    TMap FItems;
};

} // namespace kredix
