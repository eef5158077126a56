#include "editor/TDialogNumberPrompt.h"

#include "editor/TfrmInput.h"

namespace kredix {

// Each question gets its own dialog, freed when the question is answered, whatever happens.
bool TDialogNumberPrompt::InputFloat(const QString& caption, const QString& prompt, double& value)
{
    TfrmInput form;
    return form.InputFloat(caption, prompt, value);
}

bool TDialogNumberPrompt::InputInteger(const QString& caption, const QString& prompt, int& value)
{
    TfrmInput form;
    return form.InputInteger(caption, prompt, value);
}

} // namespace kredix
