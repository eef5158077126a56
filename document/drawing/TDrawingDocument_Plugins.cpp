// TDrawingDocument: the plug-in libraries of the drawing.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TScriptComponent.h"
#include "document/plugins/TPluginHost.h"

namespace kredix {

void TDrawingDocument::LoadPlugins()
{
    if (!FPlugins)
        FPlugins = std::make_unique<TPluginHost>();
    FPlugins->LoadPlugins(FPluginDirectory);
}

void TDrawingDocument::GetPluginNames(QStringList* list) const
{
    if (FPlugins)
        FPlugins->GetPluginNames(list);
}

void TDrawingDocument::GetPluginVerbs(int index, QString& verbs) const
{
    if (FPlugins)
        FPlugins->GetPluginVerbs(index, verbs);
    else
        verbs.clear();
}

void TDrawingDocument::ExecutePluginVerb(int index, int verb)
{
    if (!FPlugins || !FPlugins->IsPluginIndex(index))
        return;
    SetActiveDrawing(this);
    {
        // Whatever the verb changes is one undo step.
        TUndoCommand command(*this);
        FPlugins->DoVerb(index, verb);
    }
    Refresh();
    SetModified(true);
}

} // namespace kredix
