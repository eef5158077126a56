#include "macro/StartMacroLanguage.h"

#include "document/drawing/TScriptComponent.h"
#include "document/drawing/TScriptRunStep.h"
#include "macro/commands/TDrawingCommands.h"
#include "macro/component/TDrawingScript.h"
#include "macro/component/TLMComp.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/units/HostUnits.h"
#include "macro/units/TRunFormHook.h"

namespace kredix {

namespace {

// The door of script runs watches them through the nesting bound and the run watch.
class TMacroRunWatcher final : public TRunWatcher {
public:
    void Enter(const QString& run) override { TNestedRunGuard::Enter(run); }
    std::optional<QString> Leave() override { return TNestedRunGuard::Leave(); }
    bool Stopping() const override { return TRunWatch::StopRequested(); }
    int Depth() const override { return TNestedRunGuard::Depth(); }
    void BeginWait(const QString& question) override { TRunWatch::BeginWait(question); }
    void EndWait() override { TRunWatch::EndWait(); }
};

} // namespace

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
    static TMacroRunWatcher watcher;
    SetRunWatcher(&watcher);
}

} // namespace kredix
