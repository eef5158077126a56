#pragma once
// The Polish texts of the HPGL, ESSI and DXF exports, the hand-off to the converter and the
// export option prompts, defined once.

#include <QString>

namespace kdraw::texts {

inline const QString kNothingDrawn = QStringLiteral("Nie ma żadnego narysowanego obiektu!");
inline const QString kNothingExported =
    QStringLiteral("Wśród zaznaczonych obiektów nie ma żadnego do zapisu: teksty, wymiary i obrazki są pomijane.");
// The group question: first line with the export's name, then the second line.
inline const QString kUngroupFirstLine =
    QStringLiteral("Rysunek zawiera obiekty, które muszą być rozgrupowane przed zapisem do %1.");
inline const QString kUngroupSecondLine = QStringLiteral("Czy rozgrupować wszytkie obiekty?");
inline const QString kGroupsKept = QStringLiteral("Obiekty zgrupowane nie zostaną przekonwertowane!");

// The names in the group question.
inline const QString kPltName = QStringLiteral("PLT");
inline const QString kEssiName = QStringLiteral("ESSI");
inline const QString kDxfName = QStringLiteral("DXF");

inline const QString kPltFilter = QStringLiteral("Pliki ploterowe PLT (*.plt)|*.plt");
inline const QString kPltTitle = QStringLiteral("Zapisz rysunek do pliku PLT");
inline const QString kPltSaved = QStringLiteral("Zapisano PLT do pliku: ");
inline const QString kEssiFilter = QStringLiteral("Pliki ploterowe ESSI (*.esi)|*.esi");
inline const QString kEssiTitle = QStringLiteral("Zapisz rysunek do pliku ESSI");
inline const QString kEssiSaved = QStringLiteral("Zapisano ESSI do pliku: ");
inline const QString kDxfFilter = QStringLiteral("Pliki rysunkowe DXF (*.dxf)|*.dxf");
inline const QString kDxfTitle = QStringLiteral("Zapisz rysunek do pliku DXF");
inline const QString kDxfSaved = QStringLiteral("Zapisano DXF do pliku: ");
// A save of a part of the drawing (the selection) says so, so that nobody cuts from the file
// thinking it whole: the counts, the format's name and the file.
inline const QString kPartSaved =
    QStringLiteral("Zapisano %1 z %2 obiektów rysunku (tylko zaznaczone) do pliku %3: %4");

// A file that could not be written, with the reason; the converter that could not be started.
inline const QString kWriteFailed = QStringLiteral("Nie można zapisać pliku %1: %2");
inline const QString kConverterNotStarted = QStringLiteral("Nie można uruchomić konwertera %1.");

// What a plotter job or a hand-off takes, shown before anything goes out; the hand-off of a part
// of the drawing asks first.
inline const QString kScopeWhole = QStringLiteral("Wysyłane: cały rysunek, %1");
inline const QString kScopeSelection = QStringLiteral("Wysyłane: zaznaczone obiekty, %1 z %2");
inline const QString kObjectOne = QStringLiteral("obiekt");
inline const QString kObjectFew = QStringLiteral("obiekty");
inline const QString kObjectMany = QStringLiteral("obiektów");
inline const QString kHandOffPartQuestion = QStringLiteral("%1.\nPrzekazać do konwertera tylko te obiekty?");

// A coordinate too large for the format's numbers: nothing was written.
inline const QString kCoordinateOutOfRange =
    QStringLiteral("Współrzędne obiektów są zbyt duże dla tego formatu. Plik nie został zapisany.");

// The option prompts.
inline const QString kSegmentCaption = QStringLiteral("Podział krzywych");
inline const QString kSegmentPrompt = QStringLiteral("Wprowadź wartość podzału:");
inline const QString kArcStepCaption = QStringLiteral("Rozdzielczość łuków");
inline const QString kArcStepPrompt = QStringLiteral("Wprowadź wartość z zakresu 0.1-10:");
inline const QString kDrillPenCaption = QStringLiteral("Pisak PEN generujący głębokość");
inline const QString kDrillPenPrompt = QStringLiteral("Wprowadź nr z zakresu 1-8:");
// A value outside the range a prompt names; the setting keeps its value.
inline const QString kValueOutOfRange = QStringLiteral("Wartość %1 jest spoza dozwolonego zakresu.");

} // namespace kdraw::texts
