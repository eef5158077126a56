#pragma once
// The drawing command set: the Makrolin vocabulary through which macros act on the script
// drawing (TScriptComponent.h). One table holds every command with its English and Polish names,
// its kind, its parameter count and its handler, in families; registration walks the families
// in order, each family's routines in one language and then the other, followed by the integer
// constants that serve it. A constant shadows a routine of the same name in macro text.
//
// The shared point list: "SetPointArray" writes it, "PolyLine" and "Polygon" read it whole.
// It lives for the program and is not cleared between statements or runs.
//
// Window thread only, inside macro runs.

#include "macro/registry/TCommandCall.h"
#include "model/geometry/TDoublePoint.h"

#include <span>
#include <string_view>

namespace kredix {

struct TDrawingCommand {
    std::string_view English;
    std::string_view Polish; // empty: no Polish name
    std::string_view Other;  // a second English name, or empty
    bool Function;
    std::uint8_t ParamCount;
    TCommandHandler Handler;
};

struct TDrawingConstant {
    std::string_view Name;
    std::int32_t Value;
};

// Routines and the constants that follow them in registration.
struct TDrawingCommandFamily {
    std::span<const TDrawingCommand> Commands;
    std::span<const TDrawingConstant> Constants;
    bool PolishFirst = false;
};

std::span<const TDrawingCommandFamily> DrawingCommandFamilies();

// Registers the whole set once; a name the registry refuses ends the registration there.
void RegisterDrawingCommands();

// The shared point list of "SetPointArray". Its length is at most kMaxScriptPoints.
constexpr std::int32_t kMaxScriptPoints = 1'000'000;
TDoublePointArr& ScriptPointArray();

// The figures the running macro made: every figure made since the run's first figure command
// (figure handles only count up). The style commands never recolour them. A scope opens a run;
// the outermost one forgets the run's figures when it opens and when it closes.
class TScriptRunScope {
public:
    TScriptRunScope();
    ~TScriptRunScope();
    TScriptRunScope(const TScriptRunScope&) = delete;
    TScriptRunScope& operator=(const TScriptRunScope&) = delete;
};
void NoteFigureMadeByRun(std::int32_t handle);
bool IsFigureMadeByRun(std::uint32_t handle);

} // namespace kredix
