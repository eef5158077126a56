#pragma once
// The process-wide tables through which the program gives Makrolin its vocabulary: host routines
// and properties, named constants, host units and the tree of script-visible classes. Host units
// and the drawing command set fill them at start; the compiler resolves names against them and
// the register machine calls through them.
//
// Every name is stored upper-cased (Windows-1250 upper-casing) and compared without regard to
// case. Routines and constants are numbered in the order of their registration, and that number
// is what compiled programs hold: nothing is ever removed, so a number compiled into a live
// program always names the same entry.
//
// The registry is made on first use and lives to the end of the program; window thread only.

#include "macro/value/TValue.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QObject;

namespace kredix {

// The arguments of a host routine: elements 0 to the highest index, changeable (elements of
// variable parameters are copied back into the script's variables).
using TScriptArgs = std::span<TValue>;

// A host routine: the current object (or nullptr), the arguments and the result to set.
using TScriptHandler = std::function<void(QObject* self, TScriptArgs args, TValue& result)>;

// How a parameter is passed, one byte per parameter as registered.
enum class TParamKind : std::uint8_t {
    pkValue = 0,   // an expression
    pkVar = 1,     // a script variable, copied back after the call
    pkNone = 2,    // first byte only: the routine has no parameters
    pkArray = 3,   // the arguments form one array
    pkBracket = 4, // the value written after the closing bracket and ":="
};

// A host unit's registration routine.
using TUnitRegistration = void (*)();

struct TFunListItem {
    std::string Name; // upper-cased
    TScriptHandler Handler;
    std::int32_t ParamCount = 0; // 0 to MaxHostParams
    bool IsProcedure = false;
    bool IsProperty = false;
    bool IsSetter = false;
    std::vector<TParamKind> Kinds; // one per parameter
};

class TScriptRegistry {
public:
    static constexpr std::int32_t MaxHostParams = 100;

    // Routines.
    void AddRoutine(std::string_view name, TScriptHandler handler, std::span<const std::uint8_t> kinds, bool procedure,
                    bool property = false, bool setter = false);
    // The number of a routine, or -1.
    std::int32_t FindRoutine(std::string_view name) const;
    const TFunListItem* Routine(std::int32_t number) const;
    std::int32_t RoutineCount() const { return std::int32_t(FRoutines.size()); }

    // Constants: a second registration of a name keeps the first value.
    void AddConstant(std::string_view name, const TValue& value);
    std::int32_t FindConstant(std::string_view name) const;
    const TValue* Constant(std::int32_t number) const;

    // Host units.
    void AddUnit(std::string_view name, TUnitRegistration registration);
    void LoadUnit(std::string_view name);
    void LoadAllUnits();

    // Script-visible classes: a second registration keeps the first parent.
    void AddClass(std::string_view className, std::string_view parent);
    // The registered parent (upper-cased), or an empty text.
    std::string ParentOf(std::string_view className) const;
    bool HasClass(std::string_view className) const;

private:
    struct TUnitItem {
        TUnitRegistration Registration = nullptr;
        bool Loaded = false;
    };

    std::vector<TFunListItem> FRoutines;
    std::unordered_map<std::string, std::int32_t> FRoutineIndex;
    std::vector<TValue> FConstants;
    std::unordered_map<std::string, std::int32_t> FConstantIndex;
    std::unordered_map<std::string, TUnitItem> FUnits;
    std::unordered_map<std::string, std::string> FClasses;
};

// The registry of the program, made (with its internal variables and their routines) on first use.
TScriptRegistry& ScriptRegistry();

// Registration, as host units call it. A name registered twice raises "Function %S already
// defined" with the second name as written.
void RegisterScriptProc(std::string_view name, TScriptHandler handler, std::span<const std::uint8_t> kinds);
void RegisterScriptFunc(std::string_view name, TScriptHandler handler, std::span<const std::uint8_t> kinds);
// The getter as a function without parameters; a setter (when given) as NAME_SET with one value.
void RegisterScriptProperty(std::string_view name, TScriptHandler getter, TScriptHandler setter);
void RegisterScriptConst(std::string_view name, const TValue& value);
// Raises "Unit declaration error" without a routine and "Unit %s already defined" for a name
// registered already. Registering does not run the routine.
void RegisterScriptUnit(std::string_view name, TUnitRegistration registration);
void RegisterObjectType(std::string_view className, std::string_view parent);

// Queries.
const TScriptHandler* FindScriptFunction(std::string_view name);
// Runs the registration of a unit not loaded yet, marking every unit with the same routine as
// loaded; an unknown or loaded unit does nothing.
void LoadScriptUnit(std::string_view name);
void LoadAllScriptUnits();
std::string GetParentObjectType(std::string_view className);
// Loads the unit of that name first, then tells whether the class is registered.
bool IsScriptObjectType(std::string_view className);

// Hands a text to the host routine "Print" (or "PrintError") when one is registered.
void ScriptPrint(std::string_view text);
void ScriptPrintError(std::string_view text);

} // namespace kredix
