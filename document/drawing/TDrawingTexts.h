#pragma once
// Texts of the drawing document that users see, defined once.

#include <QString>

namespace kredix::texts {

inline const QString kBaseLayerName = QStringLiteral("Warstwa bazowa");
inline const QString kInvalidLayerNumber = QStringLiteral("Invalid Layer Number");
// What the stand-in script component says when a macro is run before the macro language is
// installed.
inline const QString kMacrosUnavailable = QStringLiteral("Macro language not available");

} // namespace kredix::texts
