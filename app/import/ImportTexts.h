#pragma once
// The texts of the plotter and DXF import, defined once: the Polish captions and messages.

#include "document/import/ImportFile.h"

#include <QString>

namespace kdraw::texts {

// The open dialog; the patterns come in both letter cases, as names on Linux keep them.
inline const QString kImportFilter =
    QStringLiteral("Pliki HPGL (*.plt) i DXF (*.dxf)|*.plt;*.dxf;*.PLT;*.DXF|Wszystkie pliki (*.*)|*");
inline const QString kPltUnitsCaption = QStringLiteral("Wczytywanie pliku PLT");
inline const QString kPltUnitsPrompt = QStringLiteral("Wprowadź wartość jednostek ploterowych:");

// Captions of the progress window.
inline const QString kReadingVectors = QStringLiteral("Wczytywanie wektorów...");
inline const QString kCreatingFigures = QStringLiteral("Tworzenie obiektów");

// The DXF options dialog.
inline const QString kDxfFormCaption = QStringLiteral("Odczyt pliku DXF");
inline const QString kDxfUnitsGroup = QStringLiteral("Wymiary rysunku zapisane w systemie:");
inline const QString kDxfMetric = QStringLiteral("Metryczny");
inline const QString kDxfInches = QStringLiteral("Calowy");
inline const QString kDxfFeet = QStringLiteral("Stopowy");
inline const QString kDxfScale = QStringLiteral("Skalowanie rysunku:");
inline const QString kDxfPercent = QStringLiteral("%");
inline const QString kExecute = QStringLiteral("Wykonaj");

// Faults of the files read.
inline const QString kDxfUnreadable = QStringLiteral("Plik niemożliwy do odczytu");
inline const QString kNeitherHpglNorDxf = QStringLiteral("Plik nie zawiera rysunku HPGL ani DXF.");
// A plotter file that drew nothing.
inline const QString kPltReadErrorCaption = QStringLiteral("Błąd odczytu pliku PLT");
inline const QString kPltNothingDrawn =
    QStringLiteral("Nie narysowano niczego: plik nie zawiera ruchów pióra, które program potrafi narysować.");
// Named apart from the plotter's English integer message, which shares this namespace.
inline const QString kValueNotANumber = QStringLiteral("'%1' nie jest poprawną liczbą");
inline const QString kValueNotAnInteger = QStringLiteral("'%1' nie jest poprawną liczbą całkowitą");
inline const QString kTooManyArcPoints = QStringLiteral("Łuki polilinii wymagają zbyt wielu punktów");
// A fault with the number of the line (counted from 1) where it was found.
inline const QString kFaultAtLine = QStringLiteral("Błąd w wierszu %1 pliku: %2");
// The entity types a DXF import passed over beyond the ones it names one by one.
inline const QString kOtherEntityTypes = QStringLiteral("inne");
inline const QString kFileEndsEarly = QStringLiteral("Plik kończy się w wierszu %1, zanim zakończyły się jego dane.");

} // namespace kdraw::texts
