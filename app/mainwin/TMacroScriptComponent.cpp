#include "app/mainwin/TMacroScriptComponent.h"

namespace kdraw {

void TMacroScriptComponent::SetScript(const QStringList& lines)
{
    kredix::TLineList script;
    script.Assign(lines);
    FComp.SetScript(script);
}

void TMacroScriptComponent::Install()
{
    kredix::SetScriptComponentFactory([] { return std::make_unique<TMacroScriptComponent>(); });
}

} // namespace kdraw
