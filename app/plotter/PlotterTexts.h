#pragma once
// The Polish texts of the plotter command, the plotter dialog and the work-mode dialog, defined
// once (the misspellings are the program's own).

#include <QString>

namespace kdraw::texts {

inline const QString kNothingToPlot = QStringLiteral("Nie ma niczego do narysowania lub wycięcia!");

inline const QString kPlotFormCaption = QStringLiteral("Rysowanie/cięcie ploterem");
inline const QString kPageDrawing = QStringLiteral("Opcje rysowania");
inline const QString kDrawingGroup = QStringLiteral("Ustawienie opcji wydruku na ploterze:  ");
inline const QString kCloseBox = QStringLiteral("Domykanie figur");
inline const QString kAngleBox = QStringLiteral("Ostre narożniki");
inline const QString kAddFrame = QStringLiteral("Dodaj ramkę okalającą rysunek");
inline const QString kPositionLabel = QStringLiteral("Pozycja głowicy po\nzakończeniu pracy:");
inline const QString kPositionItem = QStringLiteral("Pozycja %1");
inline const QString kStripes = QStringLiteral("Podziel na pasy");
inline const QString kRebuild = QStringLiteral("Przygotuj ponownie cięcie/rysowanie");
inline const QString kPagePort = QStringLiteral("Opcje portu i plotera");
inline const QString kPortGroup = QStringLiteral("Zmiana ustawień portu szeregowego COM: ");
inline const QString kPortLabel = QStringLiteral("Numer portu:");
inline const QString kBaudLabel = QStringLiteral("Prędkość transmisji:");
inline const QString kFlowLabel = QStringLiteral("Sterowanie przepływem:");
inline const QString kFlowNone = QStringLiteral("None");
inline const QString kFlowXonXoff = QStringLiteral("XON/XOFF");
inline const QString kSave = QStringLiteral("Zapisz");
inline const QString kPlotterType = QStringLiteral("Typ plotera:");
inline const QString kPlotterType1 = QStringLiteral("ORVEL seria T i RZ");
inline const QString kPlotterType2 = QStringLiteral("Creation / P-CUT");
inline const QString kPlotterGroup = QStringLiteral("Opcje posiadanego plotera: ");
inline const QString kWorkWidth = QStringLiteral("Szerokość pracy:");
inline const QString kUnitsLabel = QStringLiteral("Jednostki ploterowe osi X/Y (na cal):");
inline const QString kDpi = QStringLiteral("dpi");
inline const QString kControlGroup = QStringLiteral("Sterowanie pracą plotera: ");
inline const QString kTest = QStringLiteral("TEST");
inline const QString kStart = QStringLiteral("Rysuj/Wytnij");
inline const QString kStop = QStringLiteral("STOP");
inline const QString kSendCaption = QStringLiteral("Wysylanie danych do plotera: ");
inline const QString kClose = QStringLiteral("Zamknij");
inline const QString kStatusInitial = QStringLiteral("Status linii:");
inline const QString kStatusPrefix = QStringLiteral("Status linii =");

inline const QString kErrorCaption = QStringLiteral("Bląd");
inline const QString kCannotConnectCut = QStringLiteral("Nie mogę się polączyc z portem ");
inline const QString kCannotConnectTest = QStringLiteral("Nie mogę połączyć się z portem ");
inline const QString kRebuilt = QStringLiteral("Przygotowano plik do cięcia z nowymi parametrami.");
inline const QString kJobEmpty = QStringLiteral("Plik do wycięcia/rysowania jest pusty!");
inline const QString kMediaSize = QStringLiteral(" Przygotuj media o wymiarach co najmniej: %1x%2mm ");
inline const QString kSentProgress = QStringLiteral("Wysłano do plotera: %1/%2 bajtów");
// The state of a send below its progress bar: a device that takes nothing for a while (the send
// waits on), and how a send ended.
inline const QString kPortQuiet = QStringLiteral(
    "Port %1 nie przyjmuje danych od %2 s. Wysłano %3 z %4 bajtów, zostało %5. Czekam; STOP przerywa wysyłanie.");
// After STOP, until the send has ended: %1 bytes sent of %2, %3 that will not be sent; with a
// device that takes nothing, %1 the port and %2 seconds first.
inline const QString kSendStopping =
    QStringLiteral("Przerywanie: wysłano %1 z %2 bajtów, pominięto %3. Wysyłam polecenie zakończenia pracy; "
                   "ponowne STOP zamyka port bez niego.");
inline const QString kPortQuietStopping =
    QStringLiteral("Port %1 nie przyjmuje danych od %2 s. Przerywanie: wysłano %3 z %4 bajtów, pominięto %5; "
                   "polecenie zakończenia pracy czeka. Ponowne STOP zamyka port bez niego.");
inline const QString kSendDone = QStringLiteral("Zakończono: wysłano do plotera %1 bajtów.");
inline const QString kSendStopped =
    QStringLiteral("Zatrzymano: wysłano %1 z %2 bajtów, a po nich polecenie zakończenia pracy.");
inline const QString kSendStoppedWithoutStopText =
    QStringLiteral("Zatrzymano: wysłano %1 z %2 bajtów; polecenia zakończenia pracy nie wysłano.");
// Before a send whose bytes reach beyond any device: %1 the bound in metres, %2 the first such
// move; or whose moves the check cannot tell, %2 the first such text. "Nie" sends nothing.
inline const QString kFarMovesSend = QStringLiteral(
    "Dane dla plotera zawierają ruchy dalej niż %1 m od punktu zerowego (pierwszy: %2). Wysłać mimo to?");
inline const QString kUnreadSend =
    QStringLiteral("Dane dla plotera zawierają polecenia, których ruchów nie można sprawdzić przed wysłaniem "
                   "(pierwsze: %2). Mogą one wyprowadzić głowicę dalej niż %1 m od punktu zerowego. Wysłać mimo to?");
inline const QString kNothingSent = QStringLiteral("Nie wysłano niczego do plotera.");
// The class library's conversion error of a text that is not an integer.
inline const QString kNotAnInteger = QStringLiteral("'%1' is not a valid integer value");

// A send that could not end well, with the port's name and the bytes that left.
inline const QString kBaudRefused = QStringLiteral("Port %1 nie przyjmuje prędkości %2.");
inline const QString kPortLost = QStringLiteral("Utracono połączenie z portem %1 (%4). Wysłano %2 z %3 bajtów.");
inline const QString kNoReadySignal =
    QStringLiteral("Ploter na porcie %1 nie zgłosił gotowości (%2) w ciągu 2 sekund.");

// The work-mode dialog.
inline const QString kDecisionCaption = QStringLiteral("Wybierz sposób pracy:");
inline const QString kWorkKind = QStringLiteral(" Rodzaj wykonywanej pracy: ");
inline const QString kDraw = QStringLiteral("  Rysowanie");
inline const QString kCut = QStringLiteral("  Cięcie:");
inline const QString kDoClose = QStringLiteral("Domykanie figur");
inline const QString kDoAngle = QStringLiteral("Ostrzenie narożników");
inline const QString kOk = QStringLiteral("&OK");
// Named apart from the text dialogs' "Anuluj", which shares this namespace.
inline const QString kDecisCancel = QStringLiteral("&Anuluj");

} // namespace kdraw::texts
