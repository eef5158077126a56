#pragma once
// User-visible texts of the editor's dialogs and controls, defined once.

#include <QString>

namespace kredix::texts {

inline const QString kOkButton = QStringLiteral("&OK");
inline const QString kCancelButton = QStringLiteral("&Anuluj");
inline const QString kErrorCaption = QStringLiteral("Błąd");
// %1 is the text the user entered.
inline const QString kNotAFloat = QStringLiteral("'%1' nie jest poprawną liczbą.");
inline const QString kNotAnInteger = QStringLiteral("'%1' nie jest poprawną liczbą całkowitą.");

// The colour palette's two choices that are not colours (the palette speaks English here).
inline const QString kLayerDefaultHint = QStringLiteral("Layer Default");
inline const QString kMoreColorsHint = QStringLiteral("More Colors");

} // namespace kredix::texts
