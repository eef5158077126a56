#pragma once
// The Polish texts of the standard dialogs: captions by message kind and button labels.

#include <QString>

namespace kredix::texts {

inline const QString CaptionWarning = QStringLiteral("Ostrzeżenie");
inline const QString CaptionError = QStringLiteral("Błąd");
inline const QString CaptionInformation = QStringLiteral("Informacja");
inline const QString CaptionConfirmation = QStringLiteral("Potwierdź");
// The standard file dialogs' captions when the caller gives none.
inline const QString CaptionOpen = QStringLiteral("Otwórz");
inline const QString CaptionSaveAs = QStringLiteral("Zapisz jako");
// Asked by every save dialog before it replaces an existing file; %1 is the name the file gets.
inline const QString ReplaceQuestion = QStringLiteral("Plik o nazwie %1 już istnieje. Nadpisać?");

inline const QString ButtonYes = QStringLiteral("&Tak");
inline const QString ButtonNo = QStringLiteral("&Nie");
inline const QString ButtonOK = QStringLiteral("OK");
inline const QString ButtonCancel = QStringLiteral("An&uluj");
inline const QString ButtonAbort = QStringLiteral("&Przerwij");
inline const QString ButtonRetry = QStringLiteral("&Ponów");
inline const QString ButtonIgnore = QStringLiteral("&Ignoruj");
inline const QString ButtonAll = QStringLiteral("&Wszystkie");
inline const QString ButtonHelp = QStringLiteral("Pomo&c");

// Shown in the error box for an exception that carries no message of its own.
inline const QString UnknownError = QStringLiteral("Nieznany błąd.");

inline const QString RtfNotRtf = QStringLiteral("To nie jest plik RTF.");
inline const QString RtfUnbalanced = QStringLiteral("Plik RTF jest niekompletny (brak zamykających nawiasów).");
inline const QString RtfTooDeep = QStringLiteral("Plik RTF ma zbyt głębokie zagnieżdżenie grup.");

// Embedded (OLE) objects: this platform keeps them but cannot run or insert them.
inline const QString OleNotAvailable =
    QStringLiteral("Obiekty osadzone (OLE) nie są dostępne w tej wersji programu. Obiekt zostanie zachowany "
                   "w rysunku bez zmian.");
inline const QString OlePlaceholderCaption = QStringLiteral("Obiekt OLE");
inline const QString OleInvalidStreamFormat = QStringLiteral("Invalid stream format");
inline const QString OleEmptyContainer = QStringLiteral("Operation not allowed on an empty OLE container");

// The system's reasons for a failed file or device operation, whichever the direction.
inline const QString SystemNoPermission = QStringLiteral("brak uprawnień");
inline const QString SystemMissing = QStringLiteral("plik lub folder nie istnieje");
inline const QString SystemNotAFolder = QStringLiteral("część ścieżki nie jest folderem");
inline const QString SystemIsAFolder = QStringLiteral("to jest folder, a nie plik");
inline const QString SystemNameTooLong = QStringLiteral("nazwa pliku jest za długa");
inline const QString SystemLinkLoop = QStringLiteral("dowiązania symboliczne tworzą pętlę");
inline const QString SystemTooManyOpen = QStringLiteral("otwarto zbyt wiele plików naraz");
inline const QString SystemInputOutput = QStringLiteral("błąd wejścia-wyjścia urządzenia");
inline const QString SystemNoSpace = QStringLiteral("brak miejsca na dysku");
inline const QString SystemTooLarge = QStringLiteral("plik przekracza największy rozmiar dozwolony w tym miejscu");
inline const QString SystemReadOnly = QStringLiteral("system plików jest tylko do odczytu");
inline const QString SystemExists = QStringLiteral("plik o tej nazwie już istnieje");
inline const QString SystemBusy = QStringLiteral("plik lub urządzenie jest zajęte");
inline const QString SystemNoDevice = QStringLiteral("urządzenie nie istnieje lub nie ma w nim nośnika");
inline const QString SystemNoMemory = QStringLiteral("brak pamięci");
inline const QString SystemInterrupted = QStringLiteral("działanie przerwano, spróbuj ponownie");
inline const QString SystemNetwork = QStringLiteral("utracono połączenie z dyskiem sieciowym");
inline const QString SystemOtherDevice = QStringLiteral("plik leży na innym urządzeniu");
inline const QString SystemNotSupported = QStringLiteral("system plików nie obsługuje tego działania");
inline const QString SystemNoLock = QStringLiteral("nie można zablokować pliku");
inline const QString SystemOverflow = QStringLiteral("plik jest za duży dla tego działania");
inline const QString SystemOther = QStringLiteral("błąd systemu nr %1");

// Why a file could not be written, and that the file kept its old contents.
inline const QString WriteNoSpace = SystemNoSpace;
inline const QString WriteReadOnly = SystemReadOnly;
inline const QString WriteNoPermission = QStringLiteral("brak uprawnień do zapisu w tym miejscu");
// The file itself may not be written (marked read-only), though its folder may.
inline const QString WriteFileNoPermission = QStringLiteral("brak uprawnień do zapisu pliku");
inline const QString WriteNoFolder = QStringLiteral("folder nie istnieje");
inline const QString WriteIsFolder = QStringLiteral("pod tą nazwą jest folder");
inline const QString WriteInputOutput = QStringLiteral("błąd zapisu na dysk");
inline const QString WriteOldFileKept = QStringLiteral("%1. Poprzednia zawartość pliku pozostała bez zmian.");
// A file that a reader could not read, and why.
inline const QString ReadCannotRead = QStringLiteral("Nie można odczytać pliku %1: %2.");
inline const QString ReadReasonNotRegular =
    QStringLiteral("to nie jest zwykły plik, lecz potok, urządzenie lub gniazdo");
inline const QString ReadReasonFolder = SystemIsAFolder;
inline const QString ReadReasonMissing = QStringLiteral("plik nie istnieje");
inline const QString ReadReasonNoPermission = QStringLiteral("brak uprawnień do odczytu");
inline const QString ReadReasonInputOutput = QStringLiteral("błąd odczytu z dysku");
inline const QString ReadReasonTooLarge = QStringLiteral("plik jest za duży (więcej niż %1 MB)");
// Why a serial port failed.
inline const QString SerialReasonInputOutput = QStringLiteral("urządzenie przestało odpowiadać lub zostało odłączone");
inline const QString SerialReasonUnplugged = QStringLiteral("urządzenie zostało odłączone");
inline const QString SerialReasonMissing = QStringLiteral("port nie istnieje");
inline const QString SerialReasonNoPermission = QStringLiteral("brak uprawnień do portu");
inline const QString SerialReasonBusy = QStringLiteral("port jest zajęty przez inny program");
inline const QString SerialReasonNotSerial = QStringLiteral("to urządzenie nie jest portem szeregowym");
inline const QString SerialReasonSettings = QStringLiteral("port nie przyjmuje tych ustawień linii");
inline const QString SerialReasonOther = QStringLiteral("błąd portu szeregowego nr %1");
// A send refused because another sender (either program or another one) holds the port.
inline const QString SerialPortBusy =
    QStringLiteral("Port %1 jest zajęty przez inny program. Spróbuj ponownie, gdy skończy wysyłanie.");

// Notes of a number box that refuses what was typed; a comma and a point both mean the decimal mark.
inline const QString NumberBoxNumber =
    QStringLiteral("Tu wpisuje się liczbę: cyfry, ewentualnie minus na początku i jeden przecinek albo kropkę "
                   "dziesiętną, bez spacji i bez separatora tysięcy.");
inline const QString NumberBoxWholeNumber =
    QStringLiteral("Tu wpisuje się liczbę całkowitą: cyfry, ewentualnie minus na początku, bez przecinka, kropki "
                   "i spacji.");
inline const QString NumberBoxDecimals = QStringLiteral("Miejsc po przecinku: najwyżej %1.");
inline const QString NumberBoxRange = QStringLiteral("Wartość musi leżeć w zakresie od %1 do %2.");
inline const QString NumberBoxIncomplete = QStringLiteral("Nie wpisano liczby.");
// Added to the note when the box is left after a refusal: the value the box holds.
inline const QString NumberBoxKept = QStringLiteral("W polu zostaje %1.");

} // namespace kredix::texts
