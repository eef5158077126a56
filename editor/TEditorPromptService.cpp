#include "editor/TEditorPromptService.h"

#include "editor/TfrmInput.h"
#include "platform/ui/TApplication.h"

namespace kredix {

// Each question gets its own dialog, freed when the question is answered, whatever happens.
TQueryAnswer<double> TEditorPromptService::QueryFloat(const QString& caption, const QString& prompt, double initial)
{
    TfrmInput form(TApplication::AskingWindow());
    double value = initial;
    const bool accepted = form.InputFloat(caption, prompt, value);
    return {accepted, value};
}

TQueryAnswer<int> TEditorPromptService::QueryInteger(const QString& caption, const QString& prompt, int initial)
{
    TfrmInput form(TApplication::AskingWindow());
    int value = initial;
    const bool accepted = form.InputInteger(caption, prompt, value);
    return {accepted, value};
}

} // namespace kredix
