#pragma once
// Captions of the editor window's menus, defined once.

#include <QString>

namespace kdraw::texts {

inline const QString kTitle = QStringLiteral("Kredix");
inline const QString kBlocksFolder = QStringLiteral("bloki");

inline const QString kFileMenu = QStringLiteral("Pliki");
inline const QString kNew = QStringLiteral("Nowy");
inline const QString kOpen = QStringLiteral("Otwórz");
inline const QString kSave = QStringLiteral("Zapisz");
inline const QString kSaveAs = QStringLiteral("Zapisz jako...");
inline const QString kPrinterSetup = QStringLiteral("Ustaw drukarkę");
inline const QString kPrintPreview = QStringLiteral("Podgląd wydruku");
inline const QString kPrint = QStringLiteral("Drukuj");
inline const QString kExportPicture = QStringLiteral("Exportuj rysunek");
inline const QString kExit = QStringLiteral("Zakończ");

inline const QString kEditMenu = QStringLiteral("Edycja");
inline const QString kUndo = QStringLiteral("Cofnij");
inline const QString kRedo = QStringLiteral("Przywróc");
inline const QString kCopy = QStringLiteral("Kopiuj");
inline const QString kCut = QStringLiteral("Wytnij");
inline const QString kPaste = QStringLiteral("Wklej");
inline const QString kSelectAll = QStringLiteral("Zaznacz wszystko");
inline const QString kDeselectAll = QStringLiteral("Odznacz wszystko");
inline const QString kInvertSelection = QStringLiteral("Odwróc zaznaczenie");
inline const QString kDeleteSelected = QStringLiteral("Usuń zaznaczone");

inline const QString kToolsMenu = QStringLiteral("Narzędzia");
inline const QString kSelectTool = QStringLiteral("Selektor");
inline const QString kVertexTool = QStringLiteral("Punkt");
inline const QString kLineTool = QStringLiteral("Linia");
inline const QString kArcTool = QStringLiteral("Łuk");
inline const QString kCircleTool = QStringLiteral("Okrąg");
inline const QString kEllipseTool = QStringLiteral("Elipsa");
inline const QString kRectangleTool = QStringLiteral("Prostokąt");
inline const QString kPolylineTool = QStringLiteral("Wielobok");
inline const QString kGraphTool = QStringLiteral("Wykres");
inline const QString kZoomMenu = QStringLiteral("Powiększenie");
inline const QString kZoomArea = QStringLiteral("Ręczne");
inline const QString kFitToPage = QStringLiteral("Pokaż kartkę");
inline const QString kInsertMenu = QStringLiteral("Wstaw");
inline const QString kInsertBlock = QStringLiteral("Blok");

inline const QString kChangesMenu = QStringLiteral("Zmiany");
inline const QString kGroup = QStringLiteral("Grupuj");
inline const QString kUngroup = QStringLiteral("Rozgrupuj");
inline const QString kOrderMenu = QStringLiteral("Przesuń obiekt");
inline const QString kToFront = QStringLiteral("Na wierzch");
inline const QString kOneUp = QStringLiteral("Do góry");
inline const QString kOneDown = QStringLiteral("Na dól");
inline const QString kToBack = QStringLiteral("Na spód");

inline const QString kPalettesMenu = QStringLiteral("Palety");
inline const QString kLayerPalette = QStringLiteral("Paleta warstw");
inline const QString kBlockPalette = QStringLiteral("Paleta bloków");

inline const QString kScreenMenu = QStringLiteral("Opcje ekranu");
inline const QString kToggleRulers = QStringLiteral("Pokaż / schowaj linijki");
inline const QString kToggleGuides = QStringLiteral("Pokaż / schowaj linie pomocnicze");
inline const QString kToggleGrid = QStringLiteral("Pokaż / schowaj siatkę ");
inline const QString kSnapToGrid = QStringLiteral("Przyciągaj do siatki");
inline const QString kSnapToGuides = QStringLiteral("Przyciągaj do linii pomocniczych");
inline const QString kSnapToPoints = QStringLiteral("Przyciągaj do punktów kontrolnych obiektu");

} // namespace kdraw::texts
