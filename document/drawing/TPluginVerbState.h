#pragma once
// The error state of the plug-in verbs that run now. The exported functions a plug-in calls never
// let an error pass into the plug-in's code: each one notes its error here instead. The first error
// of a verb is kept; once there is one, the verb's later calls do nothing. The host opens the state
// before it calls "DoVerb" and takes the error afterwards, showing it in place of the modified mark.
// An error noted while no verb runs (a plug-in's own timer) is shown at once. A verb the user
// stopped is no error: its later calls do nothing all the same, and the run's door reports the
// stop.
//
// A verb may run another verb (through an exported function that runs a tool command): each verb
// has its own state, and the inner one ends before the outer one goes on.
//
// Process-wide, window thread only.

#include <QString>

#include <optional>

namespace kredix {

// The most verbs that run at once; the host refuses a verb beyond them.
inline constexpr int kMaxNestedPluginVerbs = 16;

// Starts a verb with no error, within the verbs that run.
void BeginPluginVerb();
// Ends the innermost verb: its first error, if it had one.
std::optional<QString> EndPluginVerb();
// The verbs that run now.
int PluginVerbDepth();
// True while a verb runs and the innermost one has met an error or was stopped.
bool PluginVerbFailed();
// Keeps the first error of the innermost verb; shows it at once when no verb runs. Never throws.
void NotePluginError(const QString& message) noexcept;
// The user stopped the innermost verb: its later calls do nothing.
void NotePluginStop() noexcept;

} // namespace kredix
