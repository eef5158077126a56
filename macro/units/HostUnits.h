#pragma once
// The registration routines of the host units: "System" (texts, values, dialogs, macro runs and
// the constants of the class library) and "SysUtils" (conversions, formatting, dates). The
// registries run them when the units load. The unit "TLMCOMP" is the script component's own
// (RegisterLMCompBindings in macro/component/TLMComp.h).

#include <functional>
#include <string_view>

namespace kredix {

void RegisterSystemUnit();
void RegisterSysUtilsUnit();

// The targets of "Print" and "PrintError": the program assigns none, so both routines compute
// and show nothing; a target receives the joined text of each call. Empty functions unassign.
using TScriptOutputTarget = std::function<void(std::string_view text)>;
void SetScriptOutputTargets(TScriptOutputTarget print, TScriptOutputTarget printError);

} // namespace kredix
