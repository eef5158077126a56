#include "app/mainwin/TCommandTable.h"

#include "app/mainwin/TForm1.h"
#include "document/TDrawBoxTypes.h"
#include "document/TLMPanelTypes.h"

namespace kdraw {

using enum kredix::TDrawCommand;

namespace {

using K = TBindKind;
using G = TBindGroup;
using TCall = void (TForm1::*)(int);

// The command of a row that runs none.
constexpr kredix::TDrawCommand kNoCommand{};

// An editor command.
constexpr TCommandBinding Code(const char* name, const char* menu, const char* caption, const char* toolbar,
                               const char* button, const char* hint, const char* keys, kredix::TDrawCommand code)
{
    return {name, menu, caption, toolbar, button, hint, keys, K::bkCode, code, nullptr, nullptr, 0, G::bgNone};
}

// An editor command that acts only on a selection.
constexpr TCommandBinding Sel(const char* name, const char* menu, const char* caption, const char* toolbar,
                              const char* button, const char* hint, const char* keys, kredix::TDrawCommand code)
{
    return {name, menu,    caption, toolbar, button,   hint, keys, K::bkCodeWithSelection,
            code, nullptr, nullptr, 0,       G::bgNone};
}

// A figure tool of the toolbar "Narzędzia".
constexpr TCommandBinding Tool(const char* name, const char* menu, const char* caption, const char* button,
                               const char* hint, const char* keys, const char* className)
{
    return {name,      menu,       caption,   "Toolbar972", button, hint,      keys,
            K::bkTool, kNoCommand, className, nullptr,      0,      G::bgTools};
}

// A handler of the window.
constexpr TCommandBinding Call(const char* name, const char* menu, const char* caption, const char* toolbar,
                               const char* button, const char* hint, const char* keys, TCall call, int arg = 0,
                               G group = G::bgNone)
{
    return {name, menu, caption, toolbar, button, hint, keys, K::bkCall, kNoCommand, nullptr, call, arg, group};
}

constexpr const char* kPliki = "Pliki";
constexpr const char* kEdycja = "Edycja";
constexpr const char* kNarzedzia = "Narzędzia";
constexpr const char* kZoom = "Narzędzia/Powiększenie";
constexpr const char* kInsert = "Narzędzia/Wstaw";
constexpr const char* kDims = "Narzędzia/Wymiarowanie";
constexpr const char* kZmiany = "Zmiany";
constexpr const char* kOrder = "Zmiany/Przesuń obiekt";
constexpr const char* kAlign = "Zmiany/Rozmieść obiekty";
constexpr const char* kArcs = "Zmiany/Rodzaj łuku";
constexpr const char* kBitmaps = "Zmiany/Przekształcanie bitmap";
constexpr const char* kPolylines = "Zmiany/Przekształcanie wieloboków";
constexpr const char* kOptions = "Zmiany/Opcje konwersji PLT\\/ESSI";
constexpr const char* kStrona = "Strona";
constexpr const char* kSize = "Strona/Rozmiar";
constexpr const char* kOrient = "Strona/Ułożenie";
constexpr const char* kUnits = "Strona/Jednostki";
constexpr const char* kScale = "Strona/Skala";
constexpr const char* kZeroX = "Strona/Polożenie punktu zero/w poziomie";
constexpr const char* kZeroY = "Strona/Polożenie punktu zero/w pionie";
constexpr const char* kPomoc = "Pomoc";
constexpr const char* kZoomPopup = "ZoomPopup";

constexpr int Layout(kredix::TPageLayout layout)
{
    return int(layout);
}

const TCommandBinding kCommands[] = {
    // Pliki.
    Call("Nowyrysunek1", kPliki, "Nowy", "Toolbar971", "NewButton", "Nowy rysunek", "Ctrl+N", &TForm1::NewClick, 0,
         G::bgNone),
    Call("Otwrz1", kPliki, "Otwórz", "Toolbar971", "OpenButton", "Otwórz rysunek", "Ctrl+O", &TForm1::OpenClick, 0,
         G::bgNone),
    Call("Wczytajszablon1", kPliki, "Wczytaj szablon", nullptr, nullptr, nullptr, "Ctrl+Alt+S", &TForm1::TemplateClick,
         0, G::bgNone),
    Call("Zapisz1", kPliki, "Zapisz", "Toolbar971", "SaveButton", "Zapisz rysunek", "Ctrl+S", &TForm1::SaveClick, 0,
         G::bgNone),
    Call("Zapiszjako1", kPliki, "Zapisz jako...", nullptr, nullptr, nullptr, "Ctrl+J", &TForm1::SaveAsClick, 0,
         G::bgNone),
    Call("ZapiszDXF1", kPliki, "Zapisz jako DXF", nullptr, nullptr, nullptr, "Ctrl+Alt+D", &TForm1::SaveDxfClick),
    Call("ZapiszESSI1", kPliki, "Zapisz jako ESSI", nullptr, nullptr, nullptr, "Ctrl+Alt+E", &TForm1::SaveEssiClick),
    Call("ZapiszPLT1", kPliki, "Zapisz jako PLT", nullptr, nullptr, nullptr, "Ctrl+Alt+T", &TForm1::SavePltClick),
    Call("KonwertujPLTCNC1", kPliki, "Konwertuj do CNC", "Toolbar971", "CNCButton", "Konwertuj do CNC [CTRL+T]",
         "Ctrl+T", &TForm1::HandOffClick),
    Code("Ustawdrukark1", kPliki, "Ustaw drukarkę", "Toolbar971", "PrinterSetup", "Ustaw drukarkę", nullptr,
         dcPrinterSetup),
    Call("Podgldwydruku1", kPliki, "Podgląd wydruku", "Toolbar971", "PrintPreviewButton",
         "Podgląd rysunku przed wydrukiem", "Ctrl+Alt+P", &TForm1::PrintPreviewClick),
    Call("Drukujwkawa1", kPliki, "Drukuj w kawalkach", nullptr, nullptr, nullptr, nullptr, &TForm1::TiledPrintClick),
    Code("Drukuj1", kPliki, "Drukuj", "Toolbar971", "PrintButton", "Drukuj rysunek", "Ctrl+P", dcPrint),
    Call("Rysujploterem1", kPliki, "Rysuj ploterem", "Toolbar971", "DMPL", "Rysowanie ploterem", "Ctrl+B",
         &TForm1::PlotClick),
    Call("Utwrzblok1", kPliki, "Utwórz blok", nullptr, nullptr, nullptr, "Ctrl+M", &TForm1::MakeBlockClick, 0,
         G::bgNone),
    Call("Import1", kPliki, "Importuj rysunek", "Toolbar971", "ImportButton", "Importuj rysunek PLT/DXF", "Ctrl+I",
         &TForm1::ImportClick),
    Code("Export1", kPliki, "Exportuj rysunek", nullptr, nullptr, nullptr, "Ctrl+E", dcExportPicture),
    Code("Zakocz1", kPliki, "Zakończ", nullptr, nullptr, nullptr, "Ctrl+K", dcExit),
    // Edycja.
    Code("Cofnij1", kEdycja, "Cofnij", "Toolbar971", "Undo", "Cofnij operację", "Ctrl+Z", dcUndo),
    Code("Przywr1", kEdycja, "Przywróc", "Toolbar971", "Redo", "Przywróć operację", "Ctrl+R", dcRedo),
    Sel("Kopiuj1", kEdycja, "Kopiuj", "Toolbar971", "Copy", "Kopiuj do schowka", "Ctrl+C", dcCopy),
    Sel("Wytnij1", kEdycja, "Wytnij", "Toolbar971", "Cut", "Wytnij do schowka", "Ctrl+X", dcCut),
    Sel("Wklej1", kEdycja, "Wklej", "Toolbar971", "Paste", "Wklej ze schowka", "Ctrl+V", dcPaste),
    Code("Zaznaczwszystko1", kEdycja, "Zaznacz wszystko", nullptr, nullptr, nullptr, "Ctrl+A", dcSelectAll),
    Code("Odznaczwszystko1", kEdycja, "Odznacz wszystko", nullptr, nullptr, nullptr, nullptr, dcDeSelectAll),
    Code("Odwrzaznaczenie1", kEdycja, "Odwróc zaznaczenie", nullptr, nullptr, nullptr, nullptr, dcInvertSelection),
    Sel("Usuzaznaczone1", kEdycja, "Usuń zaznaczone", "Toolbar971", "Delete", "Usuń zaznaczone obiekty", "Del",
        dcDelete),
    Call("Usuwszystko1", kEdycja, "Usuń wszystko", nullptr, nullptr, nullptr, nullptr, &TForm1::DeleteAllClick, 0,
         G::bgNone),
    Call("Autozapis1", kEdycja, "Autozapis [10 min]", nullptr, nullptr, nullptr, nullptr, &TForm1::Autozapis1Click, 0,
         G::bgToggle),
    // Narzędzia.
    Call("Selektor1", kNarzedzia, "Selektor", "Toolbar972", "Select", "Narzędzie selekcji", "Ctrl+F1",
         &TForm1::SelectClick, 0, G::bgTools),
    Tool("Punkt1", kNarzedzia, "Punkt", "VertexButton", "Wstawienie punktu", "Ctrl+F2", "TVertex"),
    Tool("Linia1", kNarzedzia, "Linia", "LineButton", "Rysowanie linii", "Ctrl+F3", "TLine"),
    Tool("uk1", kNarzedzia, "Łuk", "ArcButton", "Rysowanie łuków, cięciw i części koła", "Ctrl+F4", "TArc"),
    Tool("Okrg1", kNarzedzia, "Okrąg", "OvalButton", "Rysowanie okręgów", "Ctrl+F5", "TCircle"),
    Call("Elipsa1", kNarzedzia, "Elipsa", "Toolbar972", "EllipseButton", "Rysowanie elips", "Ctrl+F6",
         &TForm1::EllipseClick, 0, G::bgTools),
    Tool("Prostokt1", kNarzedzia, "Prostokąt", "RectangleButton", "Rysowanie prostokątów i kwadratów", "Ctrl+F7",
         "TRectangle"),
    Tool("Wielobok1", kNarzedzia, "Wielobok", "PolylineButton", "Rysowanie wieloboków", "Ctrl+F8", "TPolyLine"),
    Tool("Tekst1", kNarzedzia, "Tekst", "TextButton", "Wstawienie linijki napisu", "Ctrl+F9", "TText"),
    Call("Rczne1", kZoom, "Ręczne", "Toolbar974", "ZoomArea", "Zaznacz powiększany obszar", "F2",
         &TForm1::ZoomAreaClick, 0, G::bgNone),
    Call("Pokakartk1", kZoom, "Pokaż kartkę", "Toolbar974", "FitToPage", "Pokaż całą kartkę", "F3",
         &TForm1::ZoomCodeClick, dcFitToWindow, G::bgNone),
    Call("Pokawszystko1", kZoom, "Pokaż wszystko", nullptr, nullptr, nullptr, "F4", &TForm1::ZoomCodeClick,
         dcFitToWindow, G::bgNone),
    Call("Obrazek1", kInsert, "Obrazek", "Toolbar972", "InsPicture", "Wstawienie rysunku z pliku", "Shift+F2",
         &TForm1::InsertPictureClick, 0, G::bgTools),
    Call("Blok1", kInsert, "Blok", "Toolbar972", "InsBlock", "Wstawienie bloku rysunkowego", "Shift+F3",
         &TForm1::InsertBlockClick, 0, G::bgTools),
    Call("Tekstzbloku1", kInsert, "Tekst z bloku liter", "Toolbar972", "BlokText", "Tekst z bloku liter", "Shift+F4",
         &TForm1::LetterBlockTextClick, 0, G::bgTools),
    Call("LiterzfontuTTF1", kInsert, "Literę z fontu TTF", "Toolbar972", "TTFButton",
         "Tworzenie napisów wektorowych z fontu TTF", "Shift+F8", &TForm1::TrueTypeTextClick, 0, G::bgTools),
    Tool("Podktem1", kDims, "Pod kątem", "AdimButton", "Wymiarowanie ukośne", "Shift+F5", "TAdimLine"),
    Tool("Poziome1", kDims, "Poziome", "HdimButton", "Wymiarowanie poziome", "Shift+F6", "THdimLine"),
    Tool("Pionowe1", kDims, "Pionowe", "VdimButton", "Wymiarowanie pionowe", "Shift+F7", "TVdimLine"),
    // Ekran and its zoom menu.
    Call("ZoomInButton", nullptr, "Powiększ", "Toolbar974", "ZoomInButton", "Powiększ...", nullptr,
         &TForm1::ZoomCodeClick, dcZoomIn, G::bgNone),
    Call("ZoomOutButton", nullptr, "Zmniejsz", "Toolbar974", "ZoomOutButton", "Zmniejsz...", nullptr,
         &TForm1::ZoomCodeClick, dcZoomOut, G::bgNone),
    Call("ViewAll", nullptr, "100%", "Toolbar974", "ViewAll", "Pokaż wszystko", nullptr, &TForm1::ZoomCodeClick,
         dcZoom100, G::bgNone),
    Call("N25", kZoomPopup, "25%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom25, G::bgNone),
    Call("N50", kZoomPopup, "50%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom50, G::bgNone),
    Call("N75", kZoomPopup, "75%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom75, G::bgNone),
    Call("N100", kZoomPopup, "100%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom100, G::bgNone),
    Call("N125", kZoomPopup, "125%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom125, G::bgNone),
    Call("N150", kZoomPopup, "150%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom150, G::bgNone),
    Call("N175", kZoomPopup, "175%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom175, G::bgNone),
    Call("N200", kZoomPopup, "200%", nullptr, nullptr, nullptr, nullptr, &TForm1::ZoomCodeClick, dcZoom200, G::bgNone),
    // Zmiany.
    Code("Grupuj1", kZmiany, "Grupuj", "Toolbar973", "ToolbarButton9714", "Grupuj obiekty", "Ctrl+G", dcGroup),
    Code("Rozgrupuj1", kZmiany, "Rozgrupuj", "Toolbar973", "ToolbarButton9715", "Rozgrupuj grupę obiektów", "Ctrl+U",
         dcUngroup),
    Code("Nawierzch1", kOrder, "Na wierzch", "Toolbar973", "ToolbarButton9724", "Przesuń obiekt na sam wierzch",
         "Ctrl+F", dcToFront),
    Code("Dogry1", kOrder, "Do góry", "Toolbar973", "ToolbarButton9725", "Przesuń obiekt na wierzch", "Ctrl+Alt+F",
         dcOneForward),
    Code("Nadl1", kOrder, "Na dól", "Toolbar973", "ToolbarButton9723", "Przesuń obiekt pod spód", "Ctrl+Alt+B",
         dcOneBack),
    Code("Naspd1", kOrder, "Na spód", "Toolbar973", "ToolbarButton9713", "Przesuń obiekt na sam spód", nullptr,
         dcToBack),
    Call("TopMost", nullptr, "Na górę listy", "Toolbar973", "TopMost", "Przenieś obiekt na górę listy obiektów",
         nullptr, &TForm1::TopMostClick, 0, G::bgNone),
    Code("Wyrwnajdogry1", kAlign, "Wyrównaj do góry", "AlignToolBar", "AlignTop", "Wyrównanie w poziomie do góry",
         nullptr, dcAlignTop),
    Code("Wyrwnajdodolu1", kAlign, "Wyrównaj do dolu", "AlignToolBar", "AlignBottom", "Wyrównanie w poziomie do dołu",
         nullptr, dcAlignBottom),
    Code("Wyrwnajdosrodkawpionie1", kAlign, "Wyrównaj do srodka w pionie", "AlignToolBar", "AlignYCenter",
         "Centrowanie w pionie", nullptr, dcAlignMiddle),
    Code("Wyrwnajdolewej1", kAlign, "Wyrównaj do lewej", "AlignToolBar", "AlignLeft", "Wyrównanie w pionie do lewej",
         nullptr, dcAlignLeft),
    Code("Wyrwnajdoprawej1", kAlign, "Wyrównaj do prawej", "AlignToolBar", "AlignRight",
         "Wyrównanie w pionie do prawej", nullptr, dcAlignRight),
    Code("Wyrwnajdosrodkawpoziomie1", kAlign, "Wyrównaj do srodka w poziomie", "AlignToolBar", "AlignXCenter",
         "Centrowanie w poziomie", nullptr, dcAlignCenter),
    Code("Rwnomierniewpoziomie1", kAlign, "Równomiernie w poziomie", "AlignToolBar", "DistributeXCenter",
         "Równomierne rozłożenie w poziomie", nullptr, dcDistributeHrz),
    Code("Rwnomierniewpionie1", kAlign, "Równomiernie w pionie", "AlignToolBar", "DistributeYCenter",
         "Równomierne rozłożenie w pionie", nullptr, dcDistributeVrt),
    Code("Inwersja1", kArcs, "Inwersja", "Toolbar9711", "ToolbarButton9718", "Odwróć łuk", nullptr, dcInvertArcs),
    Code("Otwarty1", kArcs, "Otwarty", "Toolbar9711", "ToolbarButton9728", "Otwórz łuk", nullptr, dcArcOpen),
    Code("Wycinek1", kArcs, "Wycinek", "Toolbar9711", "ToolbarButton9731", "Zamknij łuk (utwórz tort)", nullptr,
         dcArcPie),
    Code("Cicciwa1", kArcs, "Cięciwa", "Toolbar9711", "ToolbarButton9730", "Zamknij łuk (cięciwą)", nullptr,
         dcArcChord),
    Call("Nieprzezroczysta1", kBitmaps, "Nieprzezroczysta (z tlem)", "Toolbar9711", "ToolbarButton9729",
         "Rysunek normalny", nullptr, &TForm1::TransparentClick, 0),
    Call("Przezroczysta1", kBitmaps, "Przezroczysta (bez tla)", "Toolbar9711", "ToolbarButton9732",
         "Usuń tło z rysunku", nullptr, &TForm1::TransparentClick, 1),
    Call("Przytnijbitmap1", kBitmaps, "Przytnij bitmapę obiektem", "Toolbar9711", "ToolbarButton9727",
         "Przytnij rysunek do obiektu", nullptr, &TForm1::ClipBitmapClick),
    Code("Oddzielbitmap1", kBitmaps, "Oddziel bitmapę od obiektu", nullptr, nullptr, nullptr, nullptr,
         dcSeparateBitmap),
    Code("Dorrynogami1", kZmiany, "\"Do róry nogami\"", "Toolbar9711", "ToolbarButton972", "Odbicie rysunku w pionie",
         nullptr, dcFlipVertically),
    Code("Odbicielustrzane1", kZmiany, "Odbicie lustrzane", "Toolbar9711", "ToolbarButton9711",
         "Odbicie rysunku w poziomie", nullptr, dcFlipHorizontally),
    Code("Utwrzwielobokzlinii1", kPolylines, "Utwórz wielobok z linii", "Toolbar9712", "ToolbarButton975",
         "Utwórz wielobok z linii", nullptr, dcLinesToPolyline),
    Code("Zamienanaprostoliniowy1", kPolylines, "Zamień na prostoliniowy", "Toolbar9712", "ToolbarButton978",
         "Przekształć w linię łamaną", nullptr, dcToPolyline),
    Code("Zamienanakrzywoliniowy1", kPolylines, "Zamień na krzywoliniowy", "Toolbar9712", "ToolbarButton974",
         "Przekształć w krzywą", nullptr, dcToBezier),
    Code("Zamknijwielobok1", kPolylines, "Zamknij wielobok", "Toolbar9712", "ToolbarButton9722", "Zamknij wielobok",
         nullptr, dcClosePolyline),
    Code("Otwrzwielobok1", kPolylines, "Otwórz wielobok", "Toolbar9712", "ToolbarButton976", "Otwórz wielobok", nullptr,
         dcOpenPolyline),
    Call("Podzia1", kOptions, "Podział krzywych na odcinki", nullptr, nullptr, nullptr, nullptr,
         &TForm1::ConversionOptionClick, 0),
    Call("Rozdzielczoscukw1", kOptions, "Rozdzielczość łuków", nullptr, nullptr, nullptr, nullptr,
         &TForm1::ConversionOptionClick, 1),
    Call("Przeksztalcaniepunktw1", kOptions, "Przekształcanie punktów na wiercenie", nullptr, nullptr, nullptr, nullptr,
         &TForm1::ConversionOptionClick, 2),
    // Łączenie: the polygon operations on the selected figures.
    Call("UnionButton", nullptr, "Suma", "Toolbar9716", "UnionButton", "Suma obiektów (łączenie)", nullptr,
         &TForm1::PolygonOperationClick, 0),
    Call("IntersectButton", nullptr, "Część wspólna", "Toolbar9716", "IntersectButton",
         "Różnica obiektów (część wspólna)", nullptr, &TForm1::PolygonOperationClick, 1),
    Call("DifferenceButton", nullptr, "Wycinanie", "Toolbar9716", "DifferenceButton", "Wycinanie obiektu drugim ",
         nullptr, &TForm1::PolygonOperationClick, 2),
    Call("XORButton", nullptr, "XOR", "Toolbar9716", "XORButton", "XOR obiektów (wszystko razem)", nullptr,
         &TForm1::PolygonOperationClick, 3),
    // Transformacje: all disabled until figures are selected.
    Call("MoveButton", nullptr, "Przesuń", "Toolbar977", "MoveButton", "Przesuwanie zaznaczonych obiektów", nullptr,
         &TForm1::TransformToolClick, dcMoveTool, G::bgTransforms),
    Call("DuplicateButton", nullptr, "Powiel", "Toolbar977", "DuplicateButton", "Powielanie obiektów", nullptr,
         &TForm1::TransformToolClick, dcDuplicateTool, G::bgTransforms),
    Call("RotateButton", nullptr, "Obróć", "Toolbar977", "RotateButton", "Obrót obiektów", nullptr,
         &TForm1::RotateClick, 0, G::bgTransforms),
    Call("MirrorButton", nullptr, "Odbij", "Toolbar977", "MirrorButton", "Odbicie lustrzane", nullptr,
         &TForm1::TransformToolClick, dcMirrorTool, G::bgTransforms),
    Call("PolyArrayButton", nullptr, "Po okręgu", "Toolbar977", "PolyArrayButton", "Powielanie matrycowe po okręgu",
         nullptr, &TForm1::TransformToolClick, dcPolarArrayTool, G::bgTransforms),
    Call("RectangularArrayButton", nullptr, "Matryca", "Toolbar977", "RectangularArrayButton",
         "Powielanie matrycowe prostokątne", nullptr, &TForm1::TransformToolClick, dcRectArrayTool, G::bgTransforms),
    // Trasowanie.
    Call("ToolbarButton973", nullptr, "Bez", "Toolbar979", "ToolbarButton973", "Bez linii traserskich", nullptr,
         &TForm1::GuideTraceClick, int(kredix::TGuideTraces::gtNone), G::bgTraces),
    Call("ToolbarButton979", nullptr, "90°", "Toolbar979", "ToolbarButton979", "Linie traserskie 90 stopni", nullptr,
         &TForm1::GuideTraceClick, int(kredix::TGuideTraces::gtNinty), G::bgTraces),
    Call("ToolbarButton971", nullptr, "30°", "Toolbar979", "ToolbarButton971", "Linie traserskie 30 stopni", nullptr,
         &TForm1::GuideTraceClick, int(kredix::TGuideTraces::gtThirty), G::bgTraces),
    Call("ToolbarButton977", nullptr, "45°", "Toolbar979", "ToolbarButton977", "Linie traserskie 45 stopni", nullptr,
         &TForm1::GuideTraceClick, int(kredix::TGuideTraces::gtFortyFive), G::bgTraces),
    Call("ToolbarButton9710", nullptr, "60°", "Toolbar979", "ToolbarButton9710", "Linie traserskie 60 stopni", nullptr,
         &TForm1::GuideTraceClick, int(kredix::TGuideTraces::gtSixty), G::bgTraces),
    // Opcje ekranu.
    Call("ToolbarButton9720", nullptr, "Linijki", "Toolbar9710", "ToolbarButton9720", "Pokaż / schowaj linijki",
         nullptr, &TForm1::ScreenOptionClick, 0, G::bgToggle),
    Call("ToolbarButton9726", nullptr, "Linie pomocnicze", "Toolbar9710", "ToolbarButton9726",
         "Pokaż / schowaj linie pomocnicze", nullptr, &TForm1::ScreenOptionClick, 1, G::bgToggle),
    Call("ToolbarButton9733", nullptr, "Siatka", "Toolbar9710", "ToolbarButton9733", "Pokaż / schowaj siatkę ", nullptr,
         &TForm1::ScreenOptionClick, 2, G::bgToggle),
    Call("SnapToGrid", nullptr, "Do siatki", "Toolbar9710", "SnapToGrid", "Przyciągaj do siatki", nullptr,
         &TForm1::ScreenOptionClick, 3, G::bgToggle),
    Call("SnapToGuides", nullptr, "Do linii", "Toolbar9710", "SnapToGuides", "Przyciągaj do linii pomocniczych",
         nullptr, &TForm1::ScreenOptionClick, 4, G::bgToggle),
    Call("SnapToObject", nullptr, "Do punktów", "Toolbar9710", "SnapToObject",
         "Przyciągaj do punktów kontrolnych obiektu", nullptr, &TForm1::ScreenOptionClick, 5, G::bgToggle),
    // Palety.
    Call("MakroDialogButton", nullptr, "Makra", "Toolbar978", "MakroDialogButton", "Paleta makr", nullptr,
         &TForm1::MakroDialogButtonClick, 0, G::bgToggle),
    Call("ToolbarButton9719", nullptr, "Bloki", "Toolbar978", "ToolbarButton9719", "Paleta bloków", nullptr,
         &TForm1::BlockPaletteClick),
    Call("ToolbarButton9721", nullptr, "Warstwy", "Toolbar978", "ToolbarButton9721", "Paleta warstw", nullptr,
         &TForm1::LayerPaletteClick),
    // Strona.
    Call("Kolorstrony1", kStrona, "Kolor strony", nullptr, nullptr, nullptr, nullptr, &TForm1::PageColorClick),
    Call("Kolorsiatki1", kStrona, "Kolor siatki", nullptr, nullptr, nullptr, nullptr, &TForm1::GridColorClick),
    Call("A01", kSize, "A0", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plA0)),
    Call("A11", kSize, "A1", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plA1)),
    Call("A21", kSize, "A2", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plA2)),
    Call("A31", kSize, "A3", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plA3)),
    Call("A41", kSize, "A4", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plA4)),
    Call("A51", kSize, "A5", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plA5)),
    Call("A61", kSize, "A6", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plA6)),
    Call("B41", kSize, "B4", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plB4)),
    Call("B51", kSize, "B5", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plB5)),
    Call("Tabloid1", kSize, "Tabloid", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plTabloid)),
    Call("Letter1", kSize, "Letter", nullptr, nullptr, nullptr, nullptr, &TForm1::PageLayoutClick,
         Layout(kredix::TPageLayout::plLetter)),
    Call("W1", kSize, "Ustaw", nullptr, nullptr, nullptr, nullptr, &TForm1::CustomPageClick),
    Call("Pionowa1", kOrient, "Pionowa", nullptr, nullptr, nullptr, nullptr, &TForm1::PageOrientClick,
         int(kredix::TPageOrient::poPortrait)),
    Call("Pozioma1", kOrient, "Pozioma", nullptr, nullptr, nullptr, nullptr, &TForm1::PageOrientClick,
         int(kredix::TPageOrient::poLandscape)),
    Call("milimetry1", kUnits, "milimetry", nullptr, nullptr, nullptr, nullptr, &TForm1::RulerSystemClick,
         int(kredix::TRulerSystem::rsMetric)),
    Call("cale1", kUnits, "cale", nullptr, nullptr, nullptr, nullptr, &TForm1::RulerSystemClick,
         int(kredix::TRulerSystem::rsWhitworth)),
    Call("N11001", kScale, "1:100", nullptr, nullptr, nullptr, nullptr, &TForm1::MapScale100Click),
    Call("Inna1", kScale, "Inna", nullptr, nullptr, nullptr, nullptr, &TForm1::MapScaleOtherClick),
    Call("zlewej1", kZeroX, "z lewej", nullptr, nullptr, nullptr, nullptr, &TForm1::HorizontalZeroClick,
         int(kredix::THorzZero::vzLeft)),
    Call("zprawej1", kZeroX, "z prawej", nullptr, nullptr, nullptr, nullptr, &TForm1::HorizontalZeroClick,
         int(kredix::THorzZero::vzRight)),
    Call("ugry1", kZeroY, "u góry", nullptr, nullptr, nullptr, nullptr, &TForm1::VerticalZeroClick,
         int(kredix::TVertZero::vzTop)),
    Call("nadole1", kZeroY, "na dole", nullptr, nullptr, nullptr, nullptr, &TForm1::VerticalZeroClick,
         int(kredix::TVertZero::vzBottom)),
    Call("Modu1", kStrona, "Odstęp siatki...", nullptr, nullptr, nullptr, nullptr, &TForm1::GridStepClick),
    Call("Pokawszystkiepalety1", kStrona, "Pokaż wszystkie paski", nullptr, nullptr, nullptr, nullptr,
         &TForm1::ShowAllToolbarsClick),
    // Pomoc.
    Call("Opisprogramu1", kPomoc, "Opis programu", nullptr, nullptr, nullptr, "F1", &TForm1::HelpPageClick, 0),
    Call("Uyciejzykaskryptowego1", kPomoc, "Tworzenie makr w języku Makrolin", nullptr, nullptr, nullptr, nullptr,
         &TForm1::HelpPageClick, 1),
    Call("KonwerterFrezik1", kPomoc, "Konwerter FREZIK", nullptr, nullptr, nullptr, nullptr, &TForm1::HelpPageClick, 3),
    Call("StronadomowaOrvelSFT1", kPomoc, "Strona domowa Orvel SFT", nullptr, nullptr, nullptr, nullptr,
         &TForm1::WebPageClick),
    Call("Oprogramie1", kPomoc, "O programie...", nullptr, nullptr, nullptr, nullptr, &TForm1::Oprogramie1Click),
    // Napisy: independent toggles.
    Call("ButtonBold", nullptr, "B", "Toolbar976", "ButtonBold", "Pogrubienie", nullptr, &TForm1::TextStyleClick, 12,
         G::bgToggle),
    Call("ButtonItalic", nullptr, "I", "Toolbar976", "ButtonItalic", "Pochylenie", nullptr, &TForm1::TextStyleClick, 13,
         G::bgToggle),
    Call("ButtonUnderline", nullptr, "U", "Toolbar976", "ButtonUnderline", "Podkreślenie", nullptr,
         &TForm1::TextStyleClick, 14, G::bgToggle),
    // Makrolin.
    Call("ToolbarButton9712", nullptr, "?", "Toolbar9715", "ToolbarButton9712", "Składnia poleceń języka Makrolin",
         nullptr, &TForm1::HelpPageClick, 2),
};

const TToolbarEntry kToolbars[] = {
    {"Toolbar971", "Operacje", Qt::TopToolBarArea, false},
    {"Toolbar974", "Ekran", Qt::TopToolBarArea, false},
    {"Toolbar976", "Napisy", Qt::TopToolBarArea, false},
    {"Toolbar978", "Palety", Qt::TopToolBarArea, false},
    {"Toolbar975", "Przeksztalcenia", Qt::TopToolBarArea, false},
    {"Toolbar9711", "Łuki i bitmapy", Qt::TopToolBarArea, false},
    {"Toolbar9712", "Wieloboki", Qt::TopToolBarArea, false},
    {"Toolbar979", "Trasowanie", Qt::TopToolBarArea, false},
    {"Toolbar973", "Obiekty", Qt::TopToolBarArea, false},
    {"AlignToolBar", "Polozenie elementów", Qt::TopToolBarArea, false},
    {"LineToolbar", "Linie i wypelnienia", Qt::TopToolBarArea, false},
    {"Toolbar9716", "Łączenie", Qt::TopToolBarArea, false},
    {"Toolbar9714", "Kolor PLT/ESSI/DXF", Qt::TopToolBarArea, true},
    {"Toolbar972", "Narzędzia", Qt::LeftToolBarArea, false},
    {"Toolbar977", "Transformacje", Qt::LeftToolBarArea, false},
    {"Toolbar9713", "Kolory podstawowe", Qt::RightToolBarArea, false},
    {"Toolbar9715", "Makrolin", Qt::BottomToolBarArea, false},
    {"Toolbar9710", "Opcje ekranu", Qt::BottomToolBarArea, false},
};

const char* const kMainMenus[] = {"Pliki", "Edycja", "Narzędzia", "Zmiany", "Strona", "Dodatki", "Pomoc"};

} // namespace

std::span<const TCommandBinding> CommandTable()
{
    return kCommands;
}

std::span<const TToolbarEntry> ToolbarTable()
{
    return kToolbars;
}

std::span<const char* const> MainMenuTable()
{
    return kMainMenus;
}

} // namespace kdraw
