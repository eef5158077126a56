#pragma once
// Captions and messages of the converter's windows, defined once.

#include "converter/core/ConverterTexts.h"

#include <QString>

namespace frezik::texts {

inline const QString kApplicationTitle = QStringLiteral("Frezik");
inline const QString kCaption = QStringLiteral("Konwerter Frezik [Kredix 2.5 CNC] ");
inline const QString kVersion = QStringLiteral("wersja 1.21");

inline const QString kMenuFiles = QStringLiteral("Pliki");
inline const QString kMenuLoad = QStringLiteral("Wczytaj plik PLT");
inline const QString kMenuSavePlt = QStringLiteral("Zapisz plik PLT");
inline const QString kMenuSaveCnc = QStringLiteral("Zapisz plik CNC");
inline const QString kMenuConvert = QStringLiteral("Skonwertuj");
inline const QString kMenuExit = QStringLiteral("Koniec");
inline const QString kMenuView = QStringLiteral("Widok");
inline const QString kViewTop = QStringLiteral("Od góry [XY]");
inline const QString kViewFront = QStringLiteral("Z przodu [XZ]");
inline const QString kViewSide = QStringLiteral("Z boku [YZ]");
inline const QString kViewIso = QStringLiteral("Pod kątem [ISO]");
inline const QString kMenuExportDxf = QStringLiteral("Zapisz podgląd jako DXF");
inline const QString kMenuExportIges = QStringLiteral("Zapisz podgląd jako IGES");
inline const QString kMenuCopy = QStringLiteral("Skopiuj podgląd do schowka");
inline const QString kMenuCopyMetafile = QStringLiteral("jako wektory (WMF)");
inline const QString kMenuCopyBitmap = QStringLiteral("jako bitmapę (BMP)");
inline const QString kMenuShowToolbars = QStringLiteral("Pokaż paski narzędziowe");
inline const QString kMenuHelp = QStringLiteral("Pomoc");
inline const QString kMenuShowHelp = QStringLiteral("Pokaż plik pomocy");
inline const QString kMenuAbout = QStringLiteral("O programie...");

inline const QString kToolbarFiles = QStringLiteral("Operacje na plikach");
inline const QString kToolbarViews = QStringLiteral("Widoki i podglądy");
inline const QString kSendHint = QStringLiteral("Wyślij plik PLT do portu COM");
inline const QString kZoomWindowHint = QStringLiteral("Powiększ okno");
inline const QString kZoomInHint = QStringLiteral("Powiększ");
inline const QString kZoomOutHint = QStringLiteral("Pomniejsz");
inline const QString kZoomPreviousHint = QStringLiteral("Poprzedni widok");
inline const QString kZoomExtentsHint = QStringLiteral("Pokaż całość");
inline const QString kAxesHint = QStringLiteral("Rysuje osie X,Y,Z każda o długości 100 mm");

inline const QString kGroupSettings = QStringLiteral("Ustawienia początkowe");
inline const QString kScale = QStringLiteral("Skaluj plik PLT [%]");
inline const QString kSafeHeight = QStringLiteral("Wysokość Z w G00");
inline const QString kMillimetres = QStringLiteral("Konwersja cale -> mm");
inline const QString kPreview = QStringLiteral("podgląd 3D g-kodu [CNC]");
inline const QString kRapidPreview = QStringLiteral("podgląd 3D ruchu G00");
inline const QString kDecimalPoint = QStringLiteral("konwersja kropka <> przecinek");
inline const QString kReturnToOrigin = QStringLiteral("Powrót do pozycji 0,0");
inline const QString kZMoves = QStringLiteral("Konwertuj ruchy w osi Z");
inline const QString kLineNumbers = QStringLiteral("Numeracja linii G-kodów");
inline const QString kFrom = QStringLiteral("Od:");
inline const QString kEvery = QStringLiteral("co:");
inline const QString kMoveCount = QStringLiteral("Ilość ruchów:");
inline const QString kGroupPens = QStringLiteral("Pisaki");
inline const QString kFinalMove = QStringLiteral("Ruch końcowy SP0");
inline const QString kConvertButton = QStringLiteral("Konwertuj");
inline const QString kStopButton = QStringLiteral("STOP");

inline const QString kTimeLabel = QStringLiteral("Czas konwersji: ");
inline const QString kTimeUnit = QStringLiteral(" s.");
inline const QString kObjectCount = QStringLiteral("Ilość obiektów: ");
inline const QString kConverted = QStringLiteral("Skonwertowano: ");
inline const QString kMoves = QStringLiteral(" ruchów.");
inline const QString kLoaded = QStringLiteral("Wczytano: ");
inline const QString kNothingConverted =
    QStringLiteral("Nie skonwertowano żadnego ruchu: plik nie zawiera poleceń ruchu HPGL, które program rozumie.");
// The same, naming the file the commands came from.
inline const QString kNothingConvertedFrom =
    QStringLiteral("Nie skonwertowano żadnego ruchu: plik %1 nie zawiera poleceń ruchu HPGL, które program rozumie.");

inline const QString kFilterOpenPlt = QStringLiteral("Pliki ploterowe PLT|*.plt");
inline const QString kFilterSavePlt = QStringLiteral("Pliki PLT (*.plt)|*.plt|Wszystkie pliki (*.*)|*.*");
inline const QString kFilterSaveCnc = QStringLiteral("Pliki CNC (*.nc)|*.nc|Wszystkie pliki (*.*)|*.*");
inline const QString kFilterDxf = QStringLiteral("Pliki DXF (*.dxf)|*.dxf|Wszystkie pliki (*.*)|*.*");
inline const QString kFilterIges = QStringLiteral("Pliki IGES (*.igs)|*.igs|Wszystkie pliki (*.*)|*.*");
inline const QString kProposedPlt = QStringLiteral("tymczasowy.plt");
// The creating application the viewer's clipboard metafile names in its description.
inline const QString kMetafileCreator = QStringLiteral("CadDraw");

inline const QString kNoPltLines = QStringLiteral("Nie ma żadnej linii w edytorze PLT!");
inline const QString kNoCncLines = QStringLiteral("Nie ma żadnej linii w edytorze CNC!");
inline const QString kPreviewSaved = QStringLiteral("Podgląd zapisano do pliku: ");
inline const QString kCncSaved = QStringLiteral("Plik CNC zapisano: ");
inline const QString kEmptyPreviewDxf = QStringLiteral("Podgląd 3D nie zawiera żadnego rysunku!");
inline const QString kEmptyPreviewIges = QStringLiteral("Nie ma żadnego rysunku w oknie podglądu 3D!");
inline const QString kLoadPltFirst = QStringLiteral("Musisz wczytać plik PLT!");
inline const QString kPortUnavailable = QStringLiteral(" nie dostępny");
inline const QString kSendFinished = QStringLiteral("Wysyłanie danych do portu COM zakończone.");
// A send that broke: %1 the port, %2 why, %3 bytes that had left of %4.
inline const QString kSendFailed = QStringLiteral("Błąd zapisu do portu %1: %2. Wysłano %3 z %4 bajtów.");
// Closing the window while a send runs.
inline const QString kCloseWhileSending = QStringLiteral("Trwa wysyłanie do maszyny. Przerwać i zamknąć?");
// The status line while a file loads: read on the worker, then %1 percent in the HPGL pane.
inline const QString kLoadReading = QStringLiteral("Wczytywanie pliku...");
inline const QString kLoadFilling = QStringLiteral("Wczytywanie pliku: %1%");
// The status line while a send runs: %1 bytes that have left of %2, %3 percent.
inline const QString kSendProgress = QStringLiteral("Wysyłanie: %1 z %2 bajtów (%3%).");
// The status line while the device takes nothing: %1 seconds of silence, %2 bytes left of %3.
inline const QString kSendSilent =
    QStringLiteral("Urządzenie nie przyjmuje danych od %1 s. Zostało %2 z %3 bajtów; STOP przerywa.");
// The send was stopped: %1 bytes had left of %2.
inline const QString kSendStopped = QStringLiteral("Wysyłanie przerwane. Wysłano %1 z %2 bajtów.");
// A baud rate the serial driver has no setting for.
inline const QString kBaudUnsupported = QStringLiteral("nieobsługiwana prędkość transmisji %1");
// "%1" the file, "%2" why it could not be written.
inline const QString kFileNotWritten = QStringLiteral("Nie można zapisać pliku: %1\n%2");
inline const QString kSkippedCommands =
    QStringLiteral("Pominięto polecenia rysujące, których program nie konwertuje: ");
// Commands the conversion read but does not apply, which would scale, place or rotate the drawing.
inline const QString kSkippedPlacement = QStringLiteral(
    "Pominięto polecenia zmieniające skalę, położenie lub obrót rysunku; wymiary programu mogą być inne niż "
    "w pliku: ");
// Moves beyond a machine's reach: %1 the bound in metres, %2 the lines with such a move, %3 the
// first one's number and %4 its text.
inline const QString kFarMoves = QStringLiteral("Ruchy poza zasięgiem maszyny, dalej niż %1 m od punktu zerowego. "
                                                "Liczba takich linii: %2; pierwsza to linia nr %3: %4");
// Before the G-code is saved, of the text the save writes: %1 the bound in metres, %2 the first far
// line's number in the program and %3 its text.
inline const QString kFarMovesSave = QStringLiteral(
    "Program zawiera ruchy dalej niż %1 m od punktu zerowego (pierwszy w linii nr %2 programu: %3). Zapisać mimo "
    "to?");
// Lines of the G-code whose moves the check before a save cannot tell: %1 the bound in metres, %2
// the first one's number and %3 its text.
inline const QString kUnreadSave = QStringLiteral(
    "Program zawiera linie, których ruchów nie można sprawdzić przed zapisem (pierwsza to linia nr %2: %3). "
    "Mogą one wyprowadzić narzędzie dalej niż %1 m od punktu zerowego. Zapisać mimo to?");
inline const QString kFarMovesSend = QStringLiteral(
    "Plik PLT zawiera ruchy dalej niż %1 m od punktu zerowego (pierwszy w linii nr %2: %3). Wysłać mimo to?");
// Commands whose moves the check before a send cannot tell: %1 the bound in metres, %2 the first
// one's line and %3 its text.
inline const QString kUnreadSend = QStringLiteral(
    "Plik PLT zawiera polecenia, których ruchów nie można sprawdzić przed wysłaniem (pierwsze w linii nr %2: %3). "
    "Mogą one wyprowadzić narzędzie dalej niż %1 m od punktu zerowego. Wysłać mimo to?");
// Before a pane's text that the user changed is replaced or the window closes; "Tak" saves first.
inline const QString kSavePltBeforeOpen =
    QStringLiteral("Czy chcesz zapisać zmiany w edytorze PLT przed wczytaniem pliku?");
inline const QString kSaveCncBeforeOpen =
    QStringLiteral("Czy chcesz zapisać zmiany w edytorze CNC przed wczytaniem pliku?");
inline const QString kSaveCncBeforeConvert =
    QStringLiteral("Czy chcesz zapisać zmiany w edytorze CNC przed konwersją?");
inline const QString kSavePltBeforeExit =
    QStringLiteral("Czy chcesz zapisać zmiany w edytorze PLT przed zakończeniem pracy?");
inline const QString kSaveCncBeforeExit =
    QStringLiteral("Czy chcesz zapisać zmiany w edytorze CNC przed zakończeniem pracy?");
inline const QString kHelpMissing = QStringLiteral("Nie znaleziono pliku pomocy: ");

inline const QString kAboutCaption = QStringLiteral("O programie...");
inline const QString kAboutLine1 = QStringLiteral("Konwerter plików PLT (HPGL) na g-kody (CNC).");
inline const QString kAboutLine2 = QStringLiteral("Program Frezik jest integralną częścią programu Kredix.");
inline const QString kAboutLine3 = QStringLiteral("Wersja 1.21");
inline const QString kAboutLink = QStringLiteral("Strona programu Kredix");
inline const QString kAboutAddress = QStringLiteral("https://kredix.example.org/");

} // namespace frezik::texts
