#pragma once
// The GUI definition file on disk. Its default name is "GUI.Dat" in the program folder; a
// relative name is taken from the program folder. Loading parses the whole file into values
// before anything changes, so only a file read to the end replaces a definition. Saving writes
// a temporary file beside the old one and replaces it only when everything was written.

#include "editor/gui/TGuiDefinition.h"

#include <QString>

namespace kredix {

inline const QString kDefaultGuiFileName = QStringLiteral("GUI.Dat");

// name as a path: relative names below programFolder (the executable's folder when empty).
QString GuiDefinitionPath(const QString& name, const QString& programFolder = {});

// Loads the file at path into definition. False, leaving definition as it was, when no such file
// exists. A file that cannot be opened throws kredix::Exception, a file that cannot be read
// EGuiDefinitionError; definition is left as it was.
bool LoadGuiDefinitionFile(const QString& path, TGuiDefinition& definition);

// Saves definition to path. A definition the file cannot hold throws EGuiDefinitionError and a
// file that cannot be written kredix::Exception; in both cases an existing file stays as it was.
void SaveGuiDefinitionFile(const QString& path, const TGuiDefinition& definition);

} // namespace kredix
