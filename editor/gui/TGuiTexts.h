#pragma once
// Messages of the GUI definition file's reader and writer, defined once. %1 is the field (as
// "command[2].glyph"), %2 its byte offset in the file; further arguments as noted.

#include <QString>

namespace kredix::texts {

inline const QString kGuiCut = QStringLiteral("Plik definicji interfejsu urywa się w polu %1 (bajt %2).");
inline const QString kGuiPastEnd =
    QStringLiteral("Pole %1 (bajt %2) zapowiada więcej danych, niż zostało w pliku definicji interfejsu.");
inline const QString kGuiBadBitmap = QStringLiteral("Obrazek w polu %1 (bajt %2) jest uszkodzony.");
// %3: the class name as read.
inline const QString kGuiUnknownClass = QStringLiteral("Nieznana klasa polecenia „%3” w polu %1 (bajt %2).");
// %3: the list's name.
inline const QString kGuiListCycle = QStringLiteral("Lista poleceń „%3” zawiera samą siebie (pole %1, bajt %2).");
// %3: the byte read.
inline const QString kGuiBadFlag = QStringLiteral("Pole %1 (bajt %2) ma wartość %3, a może mieć tylko 0 lub 1.");

// The writer's refusals: %1 is the field; for kGuiTooMany %2 is the number of elements and %3
// the most the file can hold.
inline const QString kGuiTooMany =
    QStringLiteral("Nie można zapisać definicji interfejsu: %1 ma %2 elementów, a plik mieści najwyżej %3.");
// %2: the list's name.
inline const QString kGuiWriteListCycle =
    QStringLiteral("Nie można zapisać definicji interfejsu: lista poleceń „%2” zawiera samą siebie (pole %1).");
inline const QString kGuiUnstorableText =
    QStringLiteral("Nie można zapisać definicji interfejsu: tekst w polu %1 zawiera znak, którego plik nie zapisze.");
inline const QString kGuiBadReference =
    QStringLiteral("Nie można zapisać definicji interfejsu: pole %1 wskazuje nieistniejący element.");

// %1: the file's path.
inline const QString kGuiFileOpenFailed = QStringLiteral("Nie można otworzyć pliku „%1”.");
inline const QString kGuiFileSaveFailed = QStringLiteral("Nie można zapisać pliku „%1”: %2");

// The text-size box's text that is not a number; %1: the text.
inline const QString kGuiNotAFloat = QStringLiteral("'%1' is not a valid floating point value");

} // namespace kredix::texts
