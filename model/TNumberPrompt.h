#pragma once
// The modal number prompts that figures and the editor use. The model cannot show dialogs, so
// it asks through this interface; the editor installs the dialog-backed implementation at
// start-up and tests install a scripted one.

#include <QString>

namespace kredix {

class TNumberPrompt {
public:
    virtual ~TNumberPrompt() = default;

    // Each shows caption, prompt and value and returns true when the user confirmed a valid
    // number, which is then stored in value; otherwise returns false and leaves value unchanged.
    virtual bool InputFloat(const QString& caption, const QString& prompt, double& value) = 0;
    virtual bool InputInteger(const QString& caption, const QString& prompt, int& value) = 0;
};

// Installs the process-wide prompt (not owned; the installer keeps it alive while installed)
// and returns the one it replaces. nullptr uninstalls.
TNumberPrompt* SetNumberPrompt(TNumberPrompt* prompt);
TNumberPrompt* NumberPrompt();

// Ask through the installed prompt; false with value unchanged when none is installed.
bool InputQueryFloat(const QString& caption, const QString& prompt, double& value);
bool InputQueryInteger(const QString& caption, const QString& prompt, int& value);

} // namespace kredix
