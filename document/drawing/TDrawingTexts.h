#pragma once
// Texts of the drawing document that users see, defined once.

#include <QString>

namespace kredix::texts {

inline const QString kBaseLayerName = QStringLiteral("Warstwa bazowa");
inline const QString kInvalidLayerNumber = QStringLiteral("Invalid Layer Number");
inline const QString kSelectBitmapAndClosedFigure = QStringLiteral("Wybierz bitmapę i zamkniętą figurę!");
inline const QString kBadDataFormat = QStringLiteral("Niewłaściwy format danych!");
// Why a drawing, block or template file that is damaged or of another kind was not read.
inline const QString kReasonBadData = QStringLiteral("niewłaściwy format danych");
// The question after a damaged drawing whose readable part holds figures.
inline const QString kOpenReadablePart =
    QStringLiteral("Otworzyć czytelną część tego pliku jako nowy rysunek bez nazwy?\n"
                   "Uszkodzony plik pozostanie bez zmian.");
// A drawing file that holds more than its sections; %1 is the file name, %2 the bytes left out.
inline const QString kBytesBehindSections =
    QStringLiteral("Plik %1 zawiera za ostatnią sekcją %2 bajtów, których nie opisuje; pominięto je.");
inline const QString kUngroupedBlock = QStringLiteral("Niezgrupowane figury nie mogą tworzyć bloku");
// A drawing or block file that could not be written; %1 is the file name, %2 the reason.
inline const QString kCannotSave = QStringLiteral("Nie można zapisać pliku %1.\n%2");
// An array asked for more copies than the drawing makes at once; %1 is the number made.
inline const QString kArrayCut = QStringLiteral("Liczba kopii ograniczona do %1.");
// A polar array was asked for with an angle that is no finite number.
inline const QString kArrayAngleRefused = QStringLiteral("Kąt szyku kołowego nie jest liczbą.");
// What the stand-in script component says when a macro is run before the macro language is
// installed.
inline const QString kMacrosUnavailable = QStringLiteral("Macro language not available");

} // namespace kredix::texts
