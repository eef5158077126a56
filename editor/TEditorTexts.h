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
// Shown under the number entry when it refuses a typed character.
inline const QString kInputFloatKeys =
    QStringLiteral("Tu wpisuje się cyfry i jeden przecinek albo kropkę dziesiętną, bez spacji i bez separatora "
                   "tysięcy.");
inline const QString kInputIntegerKeys = QStringLiteral("Tu wpisuje się same cyfry.");

// The colour palette's two choices that are not colours (the palette speaks English here).
inline const QString kLayerDefaultHint = QStringLiteral("Layer Default");
inline const QString kMoreColorsHint = QStringLiteral("More Colors");

} // namespace kredix::texts
