// TDrawingDocument: the plug-in libraries of the drawing.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TPluginVerbState.h"
#include "document/drawing/TScriptComponent.h"
#include "document/drawing/TScriptRunStep.h"
#include "document/plugins/PluginTexts.h"
#include "document/plugins/TPluginHost.h"
#include "platform/system/Exception.h"
#include "platform/system/TPromptService.h"

#include <QScopeGuard>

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
    if (!FPlugins->HasVerbs(index))
        return;
    // A verb that runs verbs (through a tool command) would otherwise run them without end.
    if (PluginVerbDepth() >= kMaxNestedPluginVerbs)
        throw Exception(
            texts::kPluginVerbsNestedTooDeep.arg(FPlugins->FileName(index), QString::number(kMaxNestedPluginVerbs)));
    BeginPluginVerb();
    // A verb is a run as a macro is: one undo step, repainted once when it ends, stoppable.
    auto end = qScopeGuard([] { EndPluginVerb(); });
    RunScriptStep(this, FPlugins->VerbRunName(index, verb), [&] { FPlugins->DoVerb(index, verb); });
    // The first error of the verb's calls is shown in place of the modified mark. The mark counts
    // until the next save: a verb may change pictures' pixels in place, which no undo step records.
    end.dismiss();
    if (const std::optional<QString> error = EndPluginVerb()) {
        Prompts().ShowError(*error);
        return;
    }
    SetModified(true);
}

} // namespace kredix
