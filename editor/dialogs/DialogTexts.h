#pragma once
// Texts of the layer and block library dialogs that users see, defined once.

#include <QString>

namespace kredix::texts {

// Layer dialog.
inline const QString kLayersCaption = QStringLiteral("Warstwy");
inline const QString kNewLayer = QStringLiteral("Nowa warstwa");
inline const QString kDeleteLayer = QStringLiteral("Usuń warstwę");
inline const QString kMergeVisibleLayers = QStringLiteral("Złącz warstwy widoczne");
inline const QString kMergeAllLayers = QStringLiteral("Połącz wszystkie warstwy");
inline const QString kGrayInactiveLayers = QStringLiteral("Warstwy nieaktywne wyszarzone");
inline const QString kHideInactiveLayers = QStringLiteral("Schowaj warstwy nieaktywne");
inline const QString kShowAllLayers = QStringLiteral("Pokaż wszystkie warstwy");
inline const QString kNewLayerPrompt = QStringLiteral("Podaj nazwę nowej warstwy:");
inline const QString kDeleteLayerQuestion = QStringLiteral("Usunąć wybraną warstwę wraz z jej zawartością?");

// Block library dialog.
inline const QString kBlocksCaption = QStringLiteral("Bloki");
inline const QString kNewLibrary = QStringLiteral("Nowa biblioteka");
inline const QString kAddBlockToLibrary = QStringLiteral("Dodaj blok do biblioteki");
inline const QString kRemoveBlockFromLibrary = QStringLiteral("Usuń blok z biblioteki");
inline const QString kCloseBlockMenu = QStringLiteral("Zakończ");
inline const QString kNewLibraryCaption = QStringLiteral("Utwórz nową bibliotekę");
inline const QString kNewLibraryPrompt = QStringLiteral("Wprowadź nazwę nowej biblioteki:");
// %1 is the library's name.
inline const QString kLibraryExists = QStringLiteral("Biblioteka %1 już istnieje.");
// A library file that cannot be written: %1 the file, %2 why.
inline const QString kLibraryNotWritten = QStringLiteral("Nie można utworzyć pliku %1.\n%2");
inline const QString kBlockFilesFilter = QStringLiteral("Bloki Kredix|*.lmb");

} // namespace kredix::texts
