#include "macro/units/TRunFormHook.h"

#include "macro/TMacroTexts.h"
#include "macro/commands/TCommandCall.h"

namespace kredix {

namespace {

TRunFormHook gRunForm = nullptr;

} // namespace

void SetRunFormHook(TRunFormHook hook)
{
    gRunForm = hook;
}

int RunFormFile(const TCommandCall& call, bool modal)
{
    const QString fileName = call.Text(0);
    if (gRunForm == nullptr)
        call.Fail(MacroText::NotAvailable);
    return gRunForm(fileName, modal);
}

} // namespace kredix
