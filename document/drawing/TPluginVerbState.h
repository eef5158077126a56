#pragma once
// The error state of the plug-in verb that runs now. The exported functions a plug-in calls never
// let an error pass into the plug-in's code: each one notes its error here instead. The first error
// of a verb is kept; once there is one, the verb's later calls do nothing. The host opens the state
// before it calls "DoVerb" and takes the error afterwards, showing it in place of the repaint and the
// modified mark. An error noted while no verb runs (a plug-in's own timer) is shown at once.
//
// Process-wide, window thread only.

#include <QString>

#include <optional>

namespace kredix {

// Starts a verb with no error.
void BeginPluginVerb();
// Ends the verb: its first error, if it had one.
std::optional<QString> EndPluginVerb();
// True while a verb runs and has met an error.
bool PluginVerbFailed();
// Keeps the first error of the running verb; shows it at once when no verb runs. Never throws.
void NotePluginError(const QString& message) noexcept;

} // namespace kredix
