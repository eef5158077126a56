#include "macro/component/TDrawingScript.h"

#include "macro/commands/TDrawingCommands.h"

namespace kredix {

// The drawing's macros take no parameters: the lines are taken as they are, without the
// parameter scan of the component's own setter.
void TDrawingScript::SetScript(const QStringList& lines)
{
    FComp.Script().Assign(lines);
}

// The drawing's runs are macros, named by their file or their text.
void TDrawingScript::SetRunName(const QString& name)
{
    FComp.SetRunName(RunText::OfMacro, name);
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
