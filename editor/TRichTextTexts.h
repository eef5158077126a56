#pragma once
// The Polish texts of the rich-text editor dialog: caption, context menu, file dialogs, the
// start-number query and its own error messages.

#include <QString>

namespace kredix::texts {

inline const QString RichEditCaption = QStringLiteral("Edytor tekstu RTF");

inline const QString RichEditLoadFromFile = QStringLiteral("Wczytaj tekst z pliku");
inline const QString RichEditSaveToFile = QStringLiteral("Zapisz edytowany tekst");
inline const QString RichEditNumbering = QStringLiteral("Numerowanie");
inline const QString RichEditNumberingNone = QStringLiteral("Bez numeracji");
inline const QString RichEditNumberingBullets = QStringLiteral("Kropki");
inline const QString RichEditNumberingNumbers = QStringLiteral("Numerki");
inline const QString RichEditNumberingLower = QStringLiteral("male litery");
inline const QString RichEditNumberingUpper = QStringLiteral("DUŻE LITERY");
inline const QString RichEditStartNumber = QStringLiteral("Numer początkowy");

inline const QString RichEditOpenTitle = QStringLiteral("Wczytaj plik dyskowy");
inline const QString RichEditOpenFilter = QStringLiteral("Pliki RTF|*.rtf|Pliki tekstowe|*.txt");
inline const QString RichEditSaveTitle = QStringLiteral("Zapisz plik RTF na dysk");
inline const QString RichEditSaveFilter = QStringLiteral("Pliki RTF|*.rtf");
inline const QString RichEditDefaultExt = QStringLiteral("*.rtf");

inline const QString RichEditStartCaption = QStringLiteral("Początek numeracji");
inline const QString RichEditStartPrompt = QStringLiteral("Zacznij od numeru: ");

// Tool button hints.
inline const QString RichEditBold = QStringLiteral("Pogrubienie");
inline const QString RichEditItalic = QStringLiteral("Kursywa");
inline const QString RichEditUnderline = QStringLiteral("Podkreślenie");
inline const QString RichEditColor = QStringLiteral("Kolor tekstu");
inline const QString RichEditSuperscript = QStringLiteral("Indeks górny");
inline const QString RichEditSubscript = QStringLiteral("Indeks dolny");
inline const QString RichEditNormalPosition = QStringLiteral("Położenie normalne");
inline const QString RichEditAlignLeft = QStringLiteral("Do lewej");
inline const QString RichEditAlignCenter = QStringLiteral("Do środka");
inline const QString RichEditAlignRight = QStringLiteral("Do prawej");
inline const QString RichEditAlignJustify = QStringLiteral("Wyjustuj");

// File errors; %1 is the file name, %2 the system's reason where one is given.
inline const QString RichEditCannotRead = QStringLiteral("Nie można odczytać pliku %1: %2");
inline const QString RichEditCannotWrite = QStringLiteral("Nie można zapisać pliku %1: %2");

} // namespace kredix::texts
