#include "macro/StartMacroLanguage.h"

#include "document/drawing/TScriptComponent.h"
#include "macro/commands/TDrawingCommands.h"
#include "macro/component/TDrawingScript.h"
#include "macro/component/TLMComp.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/units/HostUnits.h"
#include "macro/units/TRunFormHook.h"

namespace kredix {

void StartMacroLanguage()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    RegisterScriptUnit("TLMCOMP", RegisterLMCompBindings);
    RegisterScriptUnit("SysUtils", RegisterSysUtilsUnit);
    RegisterScriptUnit("System", RegisterSystemUnit);
    SetRunMacroHook([](const QString& fileName, TValue& result) { RunMacroFile(fileName, nullptr, result); });
    RegisterDrawingCommands();
    LoadAllScriptUnits();
    SetScriptComponentFactory([] { return std::make_unique<TDrawingScript>(); });
}

} // namespace kredix
