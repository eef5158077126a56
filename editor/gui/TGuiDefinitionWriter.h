#pragma once
// Writes a definition in the layout that ReadGuiDefinition reads (see TGuiDefinitionReader.h).
// A disabled definition is written as Enabled 0 followed by empty lists.
//
// A definition that the file cannot hold as it is is refused with EGuiDefinitionError before
// anything is saved: more than 65535 groups or commands, more than 255 toolbars or items on one
// toolbar, an index that names no group or command, an item of a command that is not a list, a
// ring of lists holding each other, a text holding a NUL, a line of a text list holding a line
// break, or a picture larger than the bitmap reader accepts. An options command with fewer
// pictures than texts gets a blank picture, as large as its last one (16 x 16 when it has none),
// for each one missing; pictures beyond its texts are not stored, as no option shows them.

#include "editor/gui/TGuiDefinition.h"

#include <QByteArray>

namespace kredix {

QByteArray WriteGuiDefinition(const TGuiDefinition& definition);

} // namespace kredix
