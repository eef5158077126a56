#pragma once
// Builds a run-time form from the object records of its form file: the form takes the root
// record's name (made unique among the live forms with "_1", "_2", ...) and properties; every
// nested record becomes a component owned by the form, created by class name from the class table
// ("Class %s not found" for a name it lacks). Values that name methods become placeholders
// (TMethodPlaceholders.h); component references are resolved once everything is read, and then
// every script component read gets its Loaded call.

#include "macro/forms/TComponentStream.h"

namespace kredix::forms {

class TForm;

void ReadFormComponents(const TStreamObject& root, TForm& form);

// The name itself when no other live form has it, else the name with the first free "_<n>".
QString UniqueFormName(const QString& name, const TForm* self);

} // namespace kredix::forms
