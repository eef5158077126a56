// The vocabulary of the drawing command set, family by family in the order of registration.

#include "macro/commands/DrawingCommandHandlers.h"
#include "macro/commands/TDrawingCommands.h"

namespace kredix {

namespace {

namespace C = DrawingCommands;

constexpr bool P = false; // a procedure
constexpr bool F = true;  // a function

constexpr TDrawingCommand kViewSwitches[] = {
    {"HideGrids", "UkryjSiatke", "", P, 0, C::HideGrids},
    {"ShowGrids", "PokazSiatke", "", P, 0, C::ShowGrids},
    {"HidePanel", "UkryjPanel", "", P, 0, C::HidePanel},
    {"ShowPanel", "PokazPanel", "", P, 0, C::ShowPanel},
    {"HideRulers", "UkryjLinijki", "", P, 0, C::HideRulers},
    {"ShowRulers", "PokazLinijki", "", P, 0, C::ShowRulers},
    {"HideGuides", "UkryjLiniePomocnicze", "", P, 0, C::HideGuides},
    {"ShowGuides", "PokazLiniePomocnicze", "", P, 0, C::ShowGuides},
};

constexpr TDrawingCommand kPageSettings[] = {
    {"SetScale", "UstawSkale", "", P, 1, C::SetScale},
    {"GetScale", "JakaSkala", "", F, 0, C::GetScale},
    {"SetBackground", "UstawKolorTla", "", P, 1, C::SetBackground},
    {"GetBackground", "KolorTla", "", F, 0, C::GetBackground},
    {"SetGridColor", "UstawKolorSiatki", "", P, 1, C::SetGridColor},
    {"GetGridColor", "KolorSiatki", "", F, 0, C::GetGridColor},
    {"SetGridStep", "UstawOdstepSiatki", "", P, 1, C::SetGridStep},
    {"GetGridStep", "OdstepSiatki", "", F, 0, C::GetGridStep},
    {"SetWorkWidth", "UstawSzerokoscStony", "", P, 1, C::SetWorkWidth},
    {"GetWorkWidth", "SzerokoscStrony", "", F, 0, C::GetWorkWidth},
    {"SetWorkHeight", "UstawWysokoscStrony", "", P, 1, C::SetWorkHeight},
    {"GetWorkHeight", "WysokoscStrony", "", F, 0, C::GetWorkHeight},
    {"SetPageLayout", "UstawStrone", "", P, 1, C::SetPageLayout},
    {"GetPageLayout", "Strona", "", F, 0, C::GetPageLayout},
    {"SetPageOrient", "UstawOrientacjeStrony", "", P, 1, C::SetPageOrient},
    {"GetPageOrient", "OrientacjaStrony", "", F, 0, C::GetPageOrient},
    {"FitToWindow", "ZmiescwOknie", "", P, 0, C::FitToWindow},
};

constexpr TDrawingConstant kPageConstants[] = {
    {"A0", 0},           {"A1", 1},        {"A2", 2},       {"A3", 3},      {"A4", 4},      {"A5", 5},
    {"A6", 6},           {"B4", 7},        {"B5", 8},       {"Tabloid", 9}, {"Letter", 10}, {"Custom", 11},
    {"Uzytkownika", 11}, {"Landscape", 0}, {"Portrait", 1}, {"Poziomo", 0}, {"Pionowo", 1},
};

constexpr TDrawingCommand kTools[] = {
    {"SetTool", "WybierzNarzedzie", "", P, 2, C::SetTool},
    {"GetToolIdx", "Narzedzie", "", F, 0, C::GetToolIdx},
};

constexpr TDrawingConstant kToolConstants[] = {
    {"Select", 0},   {"Zoom", 1},         {"InsertBlock", 2}, {"Figure", 4}, {"Operation", 5},
    {"Selektor", 0}, {"Powiekszenie", 1}, {"WstawBlok", 2},   {"Figura", 4}, {"Dzialanie", 5},
};

constexpr TDrawingCommand kLayersAndSelection[] = {
    {"NewLayer", "NowaWarstwa", "", F, 1, C::NewLayer},
    {"DeleteLayer", "UsunWarstwe", "", F, 1, C::DeleteLayer},
    {"DeleteLayerWithNbr", "UsunWarstweNumer", "", F, 1, C::DeleteLayerWithNbr},
    {"DeleteAllUserLayers", "UsunWarstwyUzytkownika", "", P, 0, C::DeleteAllUserLayers},
    {"ShowLayer", "PokazWarstwe", "", P, 1, C::ShowLayer},
    {"HideLayer", "UkryjWarstwe", "", P, 1, C::HideLayer},
    {"GrayLayer", "WyszarzWarstwe", "", P, 1, C::GrayLayer},
    {"ExHideLayer", "UkryjInneWarstwy", "", P, 1, C::ExHideLayer},
    {"ExGrayLayer", "WyszarzInneWarstwy", "", P, 1, C::ExGrayLayer},
    {"ShowAllLayers", "PokazWszystkieWarstwy", "", P, 0, C::ShowAllLayers},
    {"MergeAllLayers", "PolaczWszystkieWarstwy", "", P, 0, C::MergeAllLayers},
    {"MergeVisibleLayers", "PolaczWidoczneWarstwy", "", P, 0, C::MergeVisibleLayers},
    {"ActiveLayer", "WarstwaAktywna", "", F, 0, C::ActiveLayer},
    {"GetLayerNbr", "PodajNumerWarstwy", "", F, 1, C::GetLayerNbr},
    {"LayerCount", "LiczWarstwy", "", F, 0, C::LayerCount},
    {"UnDo", "Cofnij", "", P, 0, C::UnDo},
    {"Draw", "Rysuj", "", P, 0, C::Draw},
    {"Refresh", "Narysuj", "", P, 0, C::Refresh},
    {"RefreshSelection", "PrzerysujWybraneObiekty", "", P, 0, C::RefreshSelection},
    {"PrintMessage", "Komentarz", "", F, 1, C::PrintMessage},
    {"SelectAll", "WybierzWszystko", "", P, 0, C::SelectAll},
    {"DeSelectAll", "NicNieWybieraj", "", P, 0, C::DeSelectAll},
    {"InvertSelection", "OdwrocSelekcje", "", P, 0, C::InvertSelection},
    {"GroupSelection", "Grupuj", "", P, 0, C::GroupSelection},
    {"UnGroupSelection", "Rozgrupuj", "", P, 0, C::UnGroupSelection},
    {"RemoveSelection", "Usun", "", P, 0, C::RemoveSelection},
    {"ConvertPolyLinetoBezier", "", "", P, 0, C::ConvertPolyLinetoBezier},
    {"OrderSelection", "Przenies", "", P, 1, C::OrderSelection},
};

constexpr TDrawingConstant kOrderConstants[] = {
    {"ToBack", 0}, {"ToFront", 1},   {"OneBack", 2}, {"OneForeward", 3},
    {"NaSpod", 0}, {"NaWierzch", 1}, {"DoTylu", 2},  {"DoPrzodu", 3},
};

constexpr TDrawingCommand kRotationAndFlips[] = {
    {"RotateSelection", "Obrot", "", P, 3, C::RotateSelection},
    {"MirrorSelection", "Lustro", "", P, 4, C::MirrorSelection},
    {"InvertArcsOfSelection", "OdwrocLuk", "", P, 0, C::InvertArcsOfSelection},
    {"FlipImagesOfSelection", "ObrocBitmape", "", P, 1, C::FlipImagesOfSelection},
};

constexpr TDrawingConstant kFlipConstants[] = {
    {"Vertically", 0},   {"Horizontally", 1}, {"ObrocPionowo", 0},
    {"ObrocPoziomo", 1}, {"ZeroOnTop", 1},    {"ZeroOnBottom", 0},
};

constexpr TDrawingCommand kScalingAndModification[] = {
    {"ScaleSelection", "Skaluj", "", P, 2, C::ScaleSelection},
    {"ScaleSelectionByFactor", "Skalujprocentowo", "", P, 1, C::ScaleSelectionByFactor},
    {"ModifySelection", "ModyfikujLinie", "", P, 2, C::ModifySelection},
    {"ModifyTextAndFont", "ModyfikujTekst", "", P, 7, C::ModifyTextAndFont},
};

constexpr TDrawingConstant kPropertyConstants[] = {
    {"PenColor", 0},    {"PenWidth", 1},      {"BrushColor", 2},    {"PenStyle", 3},    {"RowStyle", 5},
    {"Text", 6},        {"FontName", 7},      {"FontSize", 8},      {"FontColor", 10},  {"FontStyle", 11},
    {"KolorPisaka", 0}, {"GruboscPisaka", 1}, {"KolorPedzla", 2},   {"StylPisaka", 3},  {"StylZakonczeniaLinii", 5},
    {"Tekst", 6},       {"NazwaFontu", 7},    {"WielkoscFontu", 8}, {"KolorFontu", 10}, {"StylFontu", 11},
};

constexpr TDrawingCommand kRectangleAndAlignment[] = {
    {"GetSelectionRectTop", "GoraProstokataSelekcji", "", F, 0, C::GetSelectionRectTop},
    {"GetSelectionRectBottom", "DolProstokataSelekcji", "", F, 0, C::GetSelectionRectBottom},
    {"GetSelectionRectLeft", "LewoProstokataSelekcji", "", F, 0, C::GetSelectionRectLeft},
    {"GetSelectionRectRight", "PrawoProstokataSelekcji", "", F, 0, C::GetSelectionRectRight},
    {"AlignSelection", "RozmiescObiekty", "", P, 2, C::AlignSelection},
};

constexpr TDrawingConstant kAlignmentConstants[] = {
    {"haNoChange", 0},        {"Top", 1},  {"Bottom", 2}, {"Middle", 3},          {"DistributeHrz", 4},
    {"BezZmianWPoziomie", 0}, {"Gora", 1}, {"Dol", 2},    {"SrodekWPionie", 3},   {"RozmiescWPionie", 4},
    {"vaNoChange", 0},        {"Left", 1}, {"Right", 2},  {"Center", 3},          {"DistributeVrt", 4},
    {"BezZmianWPionie", 0},   {"Lewo", 1}, {"Prawo", 2},  {"SrodekWPoziomie", 3}, {"RozmiescWPoziomie", 4},
};

constexpr TDrawingCommand kFiguresAndStyles[] = {
    {"Sin", "", "", F, 1, C::Sin},
    {"Cos", "", "", F, 1, C::Cos},
    {"Tan", "", "", F, 1, C::Tan},
    {"Cotan", "", "", F, 1, C::Cotan},
    {"SelectByPoint", "WybierzwPunkcie", "", F, 3, C::SelectByPoint},
    {"SelectWithInArea", "WybierzwObszarze", "", F, 5, C::SelectWithInArea},
    {"MoveSelection", "PrzesunZaznaczone", "", P, 2, C::MoveSelection},
    {"DuplicateSelection", "PowielZaznaczone", "", P, 2, C::DuplicateSelection},
    {"ArrayRectSelection", "MatrycaProstokatna", "", P, 4, C::ArrayRectSelection},
    {"ArrayPolarSelection", "MatrycaKolowa", "", P, 3, C::ArrayPolarSelection},
    {"SaveToFile", "ZapiszRysunek", "", P, 1, C::SaveToFile},
    {"LoadFromFile", "WczytajRysunek", "", P, 1, C::LoadFromFile},
    {"MakeSelectionBlock", "UtworzBlok", "", P, 1, C::MakeSelectionBlock},
    {"InsertBlock", "WstawBlok", "", P, 3, C::InsertBlock},
    {"ExportAsWmf", "ExportujWmf", "", P, 1, C::ExportAsWmf},
    {"PrintDrawing", "Wydrukuj", "", P, 0, C::PrintDrawing},
    {"CopyToClipBoard", "Skopiuj", "", P, 0, C::CopyToClipBoard},
    {"CutToClipBoard", "Wytnij", "", P, 0, C::CutToClipBoard},
    {"PasteFromClipBoard", "Wklej", "", P, 0, C::PasteFromClipBoard},
    {"Clear", "Wyczysc", "", P, 0, C::Clear},
    {"SetActiveLayer", "", "", P, 1, C::SetActiveLayer},
    {"SetPointArray", "DodajPunktDoTablicy", "", F, 3, C::SetPointArray},
    {"Line", "Linia", "", F, 4, C::Line},
    {"LineTo", "LiniaDo", "", F, 4, C::LineTo},
    {"PolyLine", "Wielolinia", "", F, 0, C::PolyLine},
    {"Polygon", "Wielobok", "", F, 0, C::Polygon},
    {"Vertex", "Punkt", "Point", F, 2, C::Vertex},
    {"Rectangle", "Prostokat", "", F, 4, C::Rectangle},
    {"Ellipse", "Elipsa", "", F, 5, C::Ellipse},
    {"Ellipse3P", "Elipsa3P", "", F, 6, C::Ellipse3P},
    {"Circle", "Okrag", "", F, 3, C::Circle},
    {"Arc", "Luk", "", F, 5, C::Arc},
    {"InsertBitmap", "WstawBitmape", "", F, 4, C::InsertBitmap},
    {"TextOut", "LiniaTekstu", "", F, 6, C::TextOut},
    {"SetPenColor", "KolorPisaka", "", P, 1, C::SetPenColor},
    {"PenColor", "", "", F, 0, C::PenColor},
    {"SetPenWidth", "GruboscPisaka", "", P, 1, C::SetPenWidth},
    {"PenWidth", "", "", F, 0, C::PenWidth},
    {"SetPenStyle", "TypPisaka", "", P, 1, C::SetPenStyle},
    {"PenStyle", "", "", F, 0, C::PenStyle},
    {"SetRowStyle", "TypZakonczenia", "", P, 1, C::SetRowStyle},
    {"RowStyle", "", "", F, 0, C::RowStyle},
    {"SetBrushColor", "KolorWypelnienia", "", P, 1, C::SetBrushColor},
    {"BrushColor", "", "", F, 0, C::BrushColor},
    {"SetBrushStyle", "TypWypelnienia", "", P, 1, C::SetBrushStyle},
    {"BrushStyle", "", "", F, 0, C::BrushStyle},
    {"SetFontName", "", "", P, 1, C::SetFontName},
    {"FontName", "NazwaFontu", "", F, 0, C::FontName},
    {"SetFontSize", "", "", P, 1, C::SetFontSize},
    {"FontSize", "WielkoscFontu", "", F, 0, C::FontSize},
    {"SetFontCharset", "", "", P, 1, C::SetFontCharset},
    {"SetFontBold", "", "", P, 1, C::SetFontBold},
    {"FontBold", "Tlusty", "", F, 0, C::FontBold},
    {"SetFontItalic", "", "", P, 1, C::SetFontItalic},
    {"FontItalic", "Pochyly", "", F, 0, C::FontItalic},
    {"SetFontUnderline", "", "", P, 1, C::SetFontUnderline},
    {"FontUnderline", "Podkreslony", "", F, 0, C::FontUnderline},
    {"SetFontStrike", "", "", P, 1, C::SetFontStrike},
    {"FontStrike", "Przekreslony", "", F, 0, C::FontStrike},
};

constexpr TDrawingConstant kStyleConstants[] = {
    {"psSolid", 0},      {"psDash", 1},      {"psDot", 2},       {"psDashDot", 3},    {"psDashDotDot", 4},
    {"psClear", 5},      {"bsSolid", 0},     {"bsClear", 1},     {"bsHorizontal", 2}, {"bsVertical", 3},
    {"bsFDiagonal", 4},  {"bsBDiagonal", 5}, {"bsCross", 6},     {"bsDiagCross", 7},  {"rsNone", 0},
    {"rsRightSolid", 1}, {"rsLeftSolid", 2}, {"rsBothSolid", 3}, {"rsRightLight", 4}, {"rsLeftLight", 5},
    {"rsBothLight", 6},
};

constexpr TDrawingCommandFamily kFamilies[] = {
    {kViewSwitches, {}, false},
    {kPageSettings, kPageConstants, true},
    {kTools, kToolConstants, false},
    {kLayersAndSelection, kOrderConstants, false},
    {kRotationAndFlips, kFlipConstants, false},
    {kScalingAndModification, kPropertyConstants, false},
    {kRectangleAndAlignment, kAlignmentConstants, false},
    {kFiguresAndStyles, kStyleConstants, false},
};

void RegisterName(std::string_view name, const TDrawingCommand& command)
{
    static constexpr std::uint8_t none[] = {std::uint8_t(TParamKind::pkNone)};
    static constexpr std::uint8_t values[TScriptRegistry::MaxHostParams] = {};
    const std::span<const std::uint8_t> kinds = command.ParamCount == 0
                                                    ? std::span<const std::uint8_t>(none)
                                                    : std::span<const std::uint8_t>(values, command.ParamCount);
    TScriptHandler handler = MakeScriptHandler(name, command.Handler);
    if (command.Function)
        RegisterScriptFunc(name, std::move(handler), kinds);
    else
        RegisterScriptProc(name, std::move(handler), kinds);
}

void RegisterEnglish(std::span<const TDrawingCommand> commands)
{
    for (const TDrawingCommand& command : commands) {
        RegisterName(command.English, command);
        if (!command.Other.empty())
            RegisterName(command.Other, command);
    }
}

void RegisterPolish(std::span<const TDrawingCommand> commands)
{
    for (const TDrawingCommand& command : commands)
        if (!command.Polish.empty())
            RegisterName(command.Polish, command);
}

void RegisterFamily(const TDrawingCommandFamily& family)
{
    if (family.PolishFirst) {
        RegisterPolish(family.Commands);
        RegisterEnglish(family.Commands);
    } else {
        RegisterEnglish(family.Commands);
        RegisterPolish(family.Commands);
    }
    for (const TDrawingConstant& constant : family.Constants)
        RegisterScriptConst(constant.Name, TValue::Integer(constant.Value));
}

// Handles count up and are never given out twice, so every figure made since the first figure
// of the run has a handle from that one on.
struct TRunState {
    int Depth = 0;
    std::uint32_t FirstMade = 0; // 0: the run has made no figure yet
};

TRunState& RunState()
{
    static TRunState state;
    return state;
}

} // namespace

std::span<const TDrawingCommandFamily> DrawingCommandFamilies()
{
    return kFamilies;
}

void RegisterDrawingCommands()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    try {
        for (const TDrawingCommandFamily& family : kFamilies)
            RegisterFamily(family);
    } catch (...) {
        // A name the registry refuses ends the registration there, without a message.
    }
}

TDoublePointArr& ScriptPointArray()
{
    static TDoublePointArr points;
    return points;
}

TScriptRunScope::TScriptRunScope()
{
    if (RunState().Depth++ == 0)
        RunState().FirstMade = 0;
}

TScriptRunScope::~TScriptRunScope()
{
    if (--RunState().Depth == 0)
        RunState().FirstMade = 0;
}

void NoteFigureMadeByRun(std::int32_t handle)
{
    TRunState& state = RunState();
    if (state.Depth > 0 && state.FirstMade == 0)
        state.FirstMade = std::uint32_t(handle);
}

bool IsFigureMadeByRun(std::uint32_t handle)
{
    const TRunState& state = RunState();
    return state.FirstMade != 0 && handle >= state.FirstMade;
}

} // namespace kredix
