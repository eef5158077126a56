#include "macro/units/TRunFormHook.h"

#include "macro/TMacroTexts.h"
#include "macro/registry/TCommandCall.h"

namespace kredix {

namespace {

TRunFormHook gRunForm = nullptr;
TRunMacroHook gRunMacro = nullptr;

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

void SetRunMacroHook(TRunMacroHook hook)
{
    gRunMacro = hook;
}

void RunMacroFile(const TCommandCall& call, TValue& result)
{
    const QString fileName = call.Text(0);
    if (gRunMacro == nullptr)
        call.Fail(MacroText::NotAvailable);
    gRunMacro(fileName, result);
}

} // namespace kredix
