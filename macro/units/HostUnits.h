#pragma once
// The registration routines of the host units: "System" (texts, values, dialogs, macro runs and
// the constants of the class library), "SysUtils" (conversions, formatting, dates) and
// "TLMCOMP" (the script component's own members). The registries run them when the units load.

#include <functional>
#include <string_view>

namespace kredix {

void RegisterSystemUnit();
void RegisterSysUtilsUnit();
void RegisterLMCompBindings();

// The targets of "Print" and "PrintError": the program assigns none, so both routines compute
// and show nothing; a target receives the joined text of each call. Empty functions unassign.
using TScriptOutputTarget = std::function<void(std::string_view text)>;
void SetScriptOutputTargets(TScriptOutputTarget print, TScriptOutputTarget printError);

} // namespace kredix
