#pragma once
// The texts of the TrueType text dialog and the letter-block text dialog, defined once.

#include <QString>

namespace kdraw::texts {

// TForm3, the TrueType text.
inline const QString kTtfCaption = QStringLiteral("Konwersja napisów na krzywe");
inline const QString kTtfOptions = QStringLiteral("Opcje konwersji: ");
inline const QString kTtfFont = QStringLiteral("Font: ");
inline const QString kTtfStyle = QStringLiteral("Styl: ");
inline const QString kTtfBold = QStringLiteral("Pogrubiony");
inline const QString kTtfItalic = QStringLiteral("Pochylony");
inline const QString kTtfSize = QStringLiteral("Wielkość: ");
inline const QString kTtfMillimetres = QStringLiteral("mm");
inline const QString kTtfPrecision = QStringLiteral("Precyzja konwersji: ");
inline const QString kTtfText = QStringLiteral("Napis (max 60 znaków):");
inline const QString kTtfDefaultFont = QStringLiteral("Tahoma");

// TForm2, the letter-block text.
inline const QString kBlockCaption = QStringLiteral("Tekst z liter jednoprzebiegowych");
inline const QString kBlockPosition = QStringLiteral("Pozycja początku tekstu i warunki brzegowe: ");
inline const QString kBlockX = QStringLiteral("X=");
inline const QString kBlockY = QStringLiteral("Y=");
inline const QString kBlockPrefix = QStringLiteral("Prefix nazwy fontu ");
inline const QString kBlockGap = QStringLiteral("Odstęp międzyliterowy");
inline const QString kBlockBlank = QStringLiteral("Spacja=");
inline const QString kBlockText = QStringLiteral("Tekst :");

inline const QString kCancel = QStringLiteral("Anuluj");

} // namespace kdraw::texts
