#pragma once
// Run-time forms: a form file (TComponentStream.h) read into a TForm whose event handlers are the
// methods of a Makrolin script beside it, the form file's name with the extension ".PAS", which
// declares the class "T" + the form's name.
//
// Loading a form: the reader builds the form and its components from the file and keeps every
// method name it meets as a placeholder; the script is compiled (and only compiled: its main block
// never runs) in a script component owned by the form; the binder gives each event property with a
// placeholder an event object (TLMEvent) when its type is registered (TEventList.h) and leaves it
// unassigned otherwise; OnCreate runs; a form whose file binds no OnClose frees itself when closed.
// The script's registers, its global variables among them, keep their values from one event to
// the next.
//
// Failures: a missing file is "Cannot open file %s", a bad file "Invalid stream format", a class
// the table lacks "Class %s not found", a script that does not compile its compile error; the form
// is then deleted and the error goes to the caller. Window thread only.

#include <QObject>
#include <QString>

namespace kredix {
class TLMComp;
}

namespace kredix::forms {

class TForm;

// Registers the standard event types, makes run-time forms the owners whose components a script
// component may name, lets "RunForm" and "RunFormModal" open forms, and installs the stop window of
// long runs. Called once at start, before the first form loads.
void StartScriptForms();

// A new, empty form for the file: compiles its ".PAS" script (errors swallowed) to learn the
// class the script's form class derives from, and makes a plain form when the table offers no
// form class of that name. Owned by the caller.
TForm* CreateScriptForm(const QString& fileName);
// Reads the file into form and binds its script; see above. The form is owned by the caller.
void LoadScriptForm(const QString& fileName, TForm& form);
// Binds every event property of component that the reader gave a placeholder.
void BindScriptEvents(QObject* component, TForm& form, TLMComp* script);

// "RunForm": loads the form and shows it without waiting; the form lives until it is closed
// (unless its script's OnClose keeps it) or the program ends. The form, or an error.
TForm* RunFormFile(const QString& fileName);
// "RunFormModal": loads the form, shows it modally and returns its modal result.
int RunFormFileModal(const QString& fileName);

} // namespace kredix::forms
