#pragma once
// Messages of the exported plug-in functions, defined once.

#include <QString>

namespace kredix::texts {

// %1 the index outside the list.
inline const QString kListIndexOutOfBounds = QStringLiteral("List index out of bounds (%1)");
inline const QString kStreamError = QStringLiteral("Błąd odczytu lub zapisu strumienia.");
inline const QString kPluginUnknownError = QStringLiteral("Nieznany błąd dodatku.");

} // namespace kredix::texts
