#pragma once
// The modal number and text prompts that figures and the editor use. The model shows no dialogs
// itself: it asks the process-wide prompt service, which the editor fills with its number-entry
// and text-entry dialogs at start-up and tests fill with a scripted service.

#include <QString>

namespace kredix {

// Each shows caption, prompt and value and returns true when the user confirmed a number, which
// is then stored in value; otherwise returns false and leaves value unchanged.
bool InputQueryFloat(const QString& caption, const QString& prompt, double& value);
bool InputQueryInteger(const QString& caption, const QString& prompt, int& value);
// The standard text-entry dialog: true with the entered text in value when confirmed.
bool InputQueryText(const QString& caption, const QString& prompt, QString& value);

} // namespace kredix
