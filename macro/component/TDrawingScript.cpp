#include "macro/component/TDrawingScript.h"

#include "macro/commands/TDrawingCommands.h"

namespace kredix {

void TDrawingScript::SetScript(const QStringList& lines)
{
    TLineList script;
    script.Assign(lines);
    FComp.SetScript(script);
}

void TDrawingScript::Compile(const QString& selfName)
{
    FComp.Compile(selfName, &FComp);
}

void TDrawingScript::Run()
{
    const TScriptRunScope scope;
    FComp.Run();
}

} // namespace kredix
