#pragma once
// How "RunForm" and "RunFormModal" open a run-time form: the forms module installs the hook at
// start. Without one the routines end the run with "<name>: not available".

#include <QString>

namespace kredix {

class TCommandCall;

// Opens the form of the form file, modally when asked; the modal result (0 when not modal).
using TRunFormHook = int (*)(const QString& fileName, bool modal);
void SetRunFormHook(TRunFormHook hook);

// Runs the form file named by the call's first argument through the installed hook.
int RunFormFile(const TCommandCall& call, bool modal);

} // namespace kredix
