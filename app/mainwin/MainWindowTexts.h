#pragma once
// The Polish texts of the drawing editor's main window, its settings, autosave, file commands,
// help window and page commands, defined once.

#include <QString>

namespace kdraw::texts {

// Titles.
inline const QString kApplicationTitle = QStringLiteral("Kredix");
inline const QString kTitleSuffix = QStringLiteral(" 2.8 wersja CNC");
// Before the file name in the title while the drawing differs from its file.
inline const QString kModifiedMark = QStringLiteral("*");
inline const QString kHelpCaption = QStringLiteral("Przewodnik użytkownika programu Kredix 2.7");
inline const QString kAboutCaption = QStringLiteral("O programie...");
inline const QString kLoadDialogCaption = QStringLiteral("Wczytywanie pliku");
inline const QString kLoadDialogText = QStringLiteral("Wczytuję plik... proszę poczekaj!");
inline const QString kProgressCaption = QStringLiteral("Wczytywanie wektorów...");
inline const QString kDxfFormCaption = QStringLiteral("Odczyt pliku DXF");

// Files and folders beside the program.
inline const QString kIniFile = QStringLiteral("Kredix.ini");
inline const QString kFolderList = QStringLiteral("kredix.cfg");
inline const QString kAutoSaveFile = QStringLiteral("autosave.tmp");

// Questions and messages of the file commands.
inline const QString kSaveBeforeRecent = QStringLiteral("Czy chcesz zapisać ten rysunek przed wczytaniem innego?");
inline const QString kStartAgain = QStringLiteral("Czy chcesz rysować od początku?");
inline const QString kDeleteEverything = QStringLiteral("Czy na pewno chcesz usunąć wszystkie elementy rysunku?");
inline const QString kBadDataFormat = QStringLiteral("Niewłaściwy format danych!");
inline const QString kSavedAs = QStringLiteral("Zapisano rysunek pod nazwą: ");
// The settings file could not be written: %1 the file, %2 why.
inline const QString kSettingsNotWritten = QStringLiteral("Nie można zapisać ustawień w pliku %1: %2");
// Shown in the status line when an autosave could not be written: %1 the backup file.
inline const QString kAutoSaveFailed =
    QStringLiteral("Autozapis nie powiódł się: brak miejsca lub brak dostępu do pliku %1.");
// The start after a run that broke off: %1 the date and time the backup was written.
inline const QString kLeftBackupQuestion = QStringLiteral("Znaleziono kopię automatyczną rysunku z %1. Otworzyć ją?");
// Status line after the backup was declined: %1 the name it was set aside under.
inline const QString kLeftBackupSetAside = QStringLiteral("Kopię automatyczną rysunku zachowano jako %1.");
// Status line when the declined backup could not be set aside: %1 the backup file.
inline const QString kLeftBackupKept = QStringLiteral(
    "Nie można przenieść kopii automatycznej %1: autozapis jej nie nadpisze i do końca pracy nie działa.");
inline const QString kFileNotFound = QStringLiteral("Nie mogę odnaleźć pliku:\r\n");
inline const QString kAlreadyLoaded = QStringLiteral("Ten plik jest już wczytany!");
inline const QString kSelectGroup = QStringLiteral("Zaznacz grupę lub zgrupuj to, co zaznaczyłeś.");
inline const QString kSelectOneGroup = QStringLiteral("Zaznacz tylko jeden obiekt, który jest grupą.");
inline const QString kNotAGroup = QStringLiteral("Zaznaczony obiekt nie jest grupą!");
inline const QString kTooSmallTiles = QStringLiteral("Zostały podane zbyt małe wartości. Drukuję na formatkach A4.");

// Dialogs of the file commands.
inline const QString kOpenDrawingTitle = QStringLiteral("Otwórz rysunek");
inline const QString kSaveDrawingTitle = QStringLiteral("Zapisz rysunek Kredix");
inline const QString kDrawingFilter = QStringLiteral("Rysunki Kredix|*.lmd");
inline const QString kTemplateFilter = QStringLiteral("Szablony Kredix (*.sza)|*.sza");
inline const QString kBlockFilter = QStringLiteral("Bloki Kredix (*.lmb)|*.lmb");
inline const QString kMakeBlockTitle = QStringLiteral("Utwórz blok Kredix");
inline const QString kPictureFilter = QStringLiteral(
    "Bitmapy Windows (*.bmp,*.dib,*.rle)|*.bmp;*.dib;*.rle|Dr. Halo (*.cut)|*.cut|CompuServe GIF (*.gif)|*.gif|"
    "Truevision (*.icb,*.tga,*.vda,*.vst,*.win)|*.icb;*.tga;*.vda;*.vst;*.win|JPEG (*.jpg,*.jpeg)|*.jpg;*.jpeg|"
    "Kodak Photo-CD (*.pcd)|*.pcd|ZSoft Paintbrush (*.pcx,*.pcc)|*.pcx;*.pcc|Autodesk (*.pic,*.cel)|*.pic;*.cel|"
    "Portable Network Graphic (*.png)|*.png|Portable Pixel (*.ppm,*.pgm,*.pbm)|*.ppm;*.pgm;*.pbm|"
    "Photoshop (*.psd,*.pdd)|*.psd;*.pdd|Paintshop Pro (*.psp)|*.psp|SGI (*.rla,*.rf)|*.rla;*.rpf|"
    "Alias/Wavefront (*.rpf)|*.rpf|SGI czarno-białe (*.sgi,*.bw,*.rgb,*.rgba)|*.sgi;*.bw;*.rgb;*.rgba|"
    "TIFF (*.tif, *.tiff)|*.tif;*.tiff|Matapliki Windows (*.wmf,*.emf)|*.wmf;*.emf");
inline const QString kTiledCaption = QStringLiteral("Wydruk w kawałkach");
inline const QString kTileWidthPrompt = QStringLiteral("Podaj szerokość kartki:");
inline const QString kTileHeightPrompt = QStringLiteral("Podaj wysokość kartki:");

// Autosave.
inline const QString kAutoSaveDesigned = QStringLiteral("Autozapis [10 min]");
inline const QString kAutoSaveOff = QStringLiteral("Autozapis nieaktywny");
inline const QString kAutoSaveOn = QStringLiteral("Autozapis [%1] min.");
inline const QString kAutoSaveCaption = QStringLiteral("Opcja autozapisu");
inline const QString kAutoSavePrompt = QStringLiteral("Wprowadź wartość okresu autozapisu (min):");

// Info panel.
inline const QString kScaleInfo = QStringLiteral("Skala=%1%");
inline const QString kDragStarted = QStringLiteral("Przesuwanie rozpoczęte");

// Help.
inline const QString kNoHelpFiles = QStringLiteral("Brak plików pomocy!");
inline const QString kHelpBack = QStringLiteral("<- Poprzedni tekst");
inline const QString kHelpBackHint = QStringLiteral("Poprzedni tekst");
inline const QString kHelpForward = QStringLiteral("Następny tekst ->");
inline const QString kHelpForwardHint = QStringLiteral("Następny tekst");

// Page commands.
inline const QString kCustomPageCaption = QStringLiteral("Strona użytkownika");
inline const QString kPageWidthPrompt = QStringLiteral("Podaj szerokość strony [mm]:");
inline const QString kPageHeightPrompt = QStringLiteral("Podaj wysokość strony [mm]:");
inline const QString kGridStepCaption = QStringLiteral("Odstęp siatki");
inline const QString kGridStepPrompt = QStringLiteral("Wprowadź nową wartość siatki rysunku:");

// Macro pane and command line.
inline const QString kMacroWindowCaption = QStringLiteral("Edytor makr");
inline const QString kMacroFilter = QStringLiteral("Pliki makr Kredix (*.cmf)|*.cmf");
inline const QString kCommandLineLabel = QStringLiteral(" Wpisz polecenie: ");

} // namespace kdraw::texts
