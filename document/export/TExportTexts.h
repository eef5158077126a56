#pragma once
// Texts of the picture export and printing that users see, defined once.

#include <QString>

namespace kredix::texts {

// "%1" the file name without its folder, "%2" the folder with its trailing separator.
inline const QString kFileSaved = QStringLiteral("Zapisano plik: %1\r\nw katalogu: %2");
inline const QString kPictureTooLarge = QStringLiteral("Rysunek jest zbyt duży, aby zapisać go jako obraz.");
// "%1" the file name without its folder, "%2" why.
inline const QString kPictureNotWritten = QStringLiteral("Nie można zapisać pliku %1: %2");
inline const QString kPictureNotEncoded = QStringLiteral("nie udało się zakodować obrazu");
inline const QString kPrintNotStarted = QStringLiteral("Nie można rozpocząć wydruku.");
inline const QString kTileTooSmall = QStringLiteral("Kafelek wydruku musi być większy niż 2 mm.");
inline const QString kTooManyTiles = QStringLiteral("Wydruk w kafelkach zająłby zbyt wiele arkuszy.");

inline const QString kPreviewCaption = QStringLiteral("Podgląd wydruku");
inline const QString kPreviewPrinter = QStringLiteral("Drukarka: ");
inline const QString kPreviewSetup = QStringLiteral("&Ustawienia wydruku");
inline const QString kPreviewClose = QStringLiteral("&Zamknij");
inline const QString kPreviewPrint = QStringLiteral("&Drukuj");
// Shown under the printer's name when the page is larger than the printable area of the sheet.
inline const QString kPreviewPageTooLarge =
    QStringLiteral("Strona %1 × %2 mm nie mieści się na papierze drukarki (%3 × %4 mm do zadrukowania).");

} // namespace kredix::texts
