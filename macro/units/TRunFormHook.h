#pragma once
// How "RunForm" and "RunFormModal" open a run-time form and "RunMacro" runs a macro file: the
// forms module and the script component, which the language core lies beneath, install the hooks
// at start. Without one the routines end the run with "<name>: not available".

#include <QString>

namespace kredix {

class TCommandCall;
class TValue;

// Opens the form of the form file, modally when asked; the modal result (0 when not modal).
using TRunFormHook = int (*)(const QString& fileName, bool modal);
void SetRunFormHook(TRunFormHook hook);

// Runs the form file named by the call's first argument through the installed hook.
int RunFormFile(const TCommandCall& call, bool modal);

// Runs the macro file; result receives its global Result.
using TRunMacroHook = void (*)(const QString& fileName, TValue& result);
void SetRunMacroHook(TRunMacroHook hook);

// Runs the macro file named by the call's first argument through the installed hook.
void RunMacroFile(const TCommandCall& call, TValue& result);

} // namespace kredix
