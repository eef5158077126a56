// TDrawingDocument: the default styles of new figures, the queries of the selection's common
// style, and the push of that style into the state broadcasters after every repaint.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TDrawingStateIds.h"
#include "document/drawing/TDrawingView.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/state/TEventEngine.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kredix {

namespace {

// Character sets in the order of the toolbar's charset list.
constexpr std::array<int, 18> kCharsetTable = {0,   1,   2,   128, 134, 129, 136, 255, 130,
                                               177, 178, 161, 162, 222, 238, 204, 77,  186};
// What the text-height broadcaster gets when no height above 0 is known.
constexpr double kNoTextHeight = 80.0;

// The value every figure that has one shares, or fallback when none has one or they differ.
template <class T, class Getter>
T CommonValue(const std::vector<TFigurePtr>& figures, Getter get, T fallback)
{
    std::optional<T> common;
    for (const TFigurePtr& figure : figures) {
        const std::optional<T> value = get(*figure);
        if (!value)
            continue;
        if (common && *value != *common)
            return fallback;
        common = value;
    }
    return common.value_or(fallback);
}

// A width or colour of -1 is no value of the figure's own.
std::optional<int> Unset(int value)
{
    return value == -1 ? std::nullopt : std::optional<int>(value);
}

int CharsetPosition(int charset)
{
    int position = 0;
    for (std::size_t i = 0; i < kCharsetTable.size(); ++i)
        if (kCharsetTable[i] == charset)
            position = static_cast<int>(i);
    return position;
}

} // namespace

// --- Default styles --------------------------------------------------------------------------------
// The defaults of new figures are not part of the drawing file: setting one does not make the
// drawing modified (the selected figures it changes do, through their undo step).

template <class T>
void TDrawingDocument::SetDefaultStyle(T TFigureDefaults::*field, T value, int kind, int stored, int engineId,
                                       int broadcast)
{
    if (Selection().empty()) {
        FDefaults.*field = value;
        if (FView)
            if (TEventEngine* engine = FView->FindStateEngine(engineId))
                engine->SetAll(broadcast, engine->Text(), engine->Value());
    } else {
        ModifySelection(kind, stored);
    }
    StateChanged();
}

void TDrawingDocument::SetDefaultPenColor(TColor color)
{
    SetDefaultStyle(&TFigureDefaults::PenColor, color, 0, color, kPenColorEngineId, color);
}

void TDrawingDocument::SetDefaultBrushColor(TColor color)
{
    SetDefaultStyle(&TFigureDefaults::BrushColor, color, 2, color, kBrushColorEngineId, color);
}

// The broadcaster gets the index in a width list, never below 0.
void TDrawingDocument::SetDefaultPenWidth(int width)
{
    SetDefaultStyle(&TFigureDefaults::PenWidth, width, 1, width, kPenWidthEngineId, std::max(width - 1, 0));
}

void TDrawingDocument::SetDefaultPenStyle(TPenStyle style)
{
    const int stored = static_cast<int>(style);
    SetDefaultStyle(&TFigureDefaults::PenStyle, style, 3, stored, kPenStyleEngineId, stored);
}

void TDrawingDocument::SetDefaultBrushStyle(TBrushStyle style)
{
    const int stored = static_cast<int>(style);
    SetDefaultStyle(&TFigureDefaults::BrushStyle, style, 4, stored, kBrushStyleEngineId, stored);
}

void TDrawingDocument::SetDefaultRowStyle(TRowStyle style)
{
    const int stored = static_cast<int>(style);
    SetDefaultStyle(&TFigureDefaults::RowStyle, style, 5, stored, kRowStyleEngineId, stored);
}

void TDrawingDocument::StoreDefaultStyle(int kind, int value)
{
    const auto tell = [this](int engineId, int state) {
        if (FView)
            if (TEventEngine* engine = FView->FindStateEngine(engineId))
                engine->SetAll(state, engine->Text(), engine->Value());
    };
    switch (kind) {
    case 0:
        FDefaults.PenColor = value;
        tell(kPenColorEngineId, value);
        break;
    case 1:
        FDefaults.PenWidth = value;
        tell(kPenWidthEngineId, std::max(value - 1, 0));
        break;
    case 2:
        FDefaults.BrushColor = value;
        tell(kBrushColorEngineId, value);
        break;
    case 3:
        FDefaults.PenStyle = static_cast<TPenStyle>(value);
        tell(kPenStyleEngineId, value);
        break;
    case 4:
        FDefaults.BrushStyle = static_cast<TBrushStyle>(value);
        tell(kBrushStyleEngineId, value);
        break;
    case 5:
        FDefaults.RowStyle = static_cast<TRowStyle>(value);
        tell(kRowStyleEngineId, value);
        break;
    default: return;
    }
    StateChanged();
}

// Selected texts take the height with the text editing operations; the default always does.
// With a selection the selected texts take the height first, as one modify step.
void TDrawingDocument::SetDefaultTextHeight(double height)
{
    if (FHasSelection)
        ModifyTextAndFont(8, QString(), height, 0, 0);
    FDefaults.TextHeight = height;
}

void TDrawingDocument::SetDefaultTextRatio(double ratio)
{
    FDefaults.TextRatio = ratio;
}

void TDrawingDocument::SetDefaultPLineClosed(bool closed)
{
    SetSelectedPolylinesClosed(closed);
}

void TDrawingDocument::SetDefaultArcStyle(TArcKind style)
{
    ArrangeArcStyleOfSelection(style);
}

void TDrawingDocument::SetMapScale(int value)
{
    FMapScale = value;
    Refresh();
    SetModified(true);
    StateChanged();
}

// --- Selection queries -----------------------------------------------------------------------------

TPenStyle TDrawingDocument::GetSelectionPenStyle() const
{
    return CommonValue(
        Selection(), [](const TFigure& f) { return f.GetPenStyle(); }, FDefaults.PenStyle);
}

int TDrawingDocument::GetSelectionPenWidth() const
{
    return CommonValue(
        Selection(), [](const TFigure& f) { return Unset(f.GetPenWidth()); }, FDefaults.PenWidth);
}

TColor TDrawingDocument::GetSelectionPenColor() const
{
    return CommonValue(
        Selection(), [](const TFigure& f) { return Unset(f.GetPenColor()); }, FDefaults.PenColor);
}

TRowStyle TDrawingDocument::GetSelectionRowStyle() const
{
    return CommonValue(
        Selection(), [](const TFigure& f) { return f.GetRowStyle(); }, FDefaults.RowStyle);
}

TBrushStyle TDrawingDocument::GetSelectionBrushStyle() const
{
    return CommonValue(
        Selection(), [](const TFigure& f) { return f.GetBrushStyle(); }, FDefaults.BrushStyle);
}

TColor TDrawingDocument::GetSelectionBrushColor() const
{
    return CommonValue(
        Selection(), [](const TFigure& f) { return Unset(f.GetBrushColor()); }, FDefaults.BrushColor);
}

// Texts answer with their own class once it exists; until then the height is the default.
double TDrawingDocument::GetSelectionTextHeight() const
{
    return FDefaults.TextHeight;
}

bool TDrawingDocument::GetSelectionPLineClosed() const
{
    return CommonValue(
        Selection(),
        [](const TFigure& f) {
            const auto* polyline = dynamic_cast<const TPolyline*>(&f);
            return polyline ? std::optional<bool>(polyline->IsClosed()) : std::nullopt;
        },
        FDefaults.PLineClosed);
}

TArcKind TDrawingDocument::GetSelectionArcStyle() const
{
    return CommonValue(
        Selection(),
        [](const TFigure& f) {
            const auto* arc = dynamic_cast<const TArc*>(&f);
            return arc ? std::optional<TArcKind>(static_cast<TArcKind>(arc->GetArcStyle())) : std::nullopt;
        },
        FDefaults.ArcStyle);
}

bool TDrawingDocument::GetSelectionLinesBound() const
{
    return CommonValue(
        Selection(),
        [](const TFigure& f) -> std::optional<bool> {
            if (const auto* line = dynamic_cast<const TLine*>(&f))
                return line->GetStartFigure() || line->GetEndFigure();
            if (const auto* polyline = dynamic_cast<const TPolyline*>(&f))
                return polyline->GetStartFigure() || polyline->GetEndFigure();
            return std::nullopt;
        },
        false);
}

const TFont& TDrawingDocument::GetSelectionFont() const
{
    return FDefaults.Font;
}

std::vector<THandle> TDrawingDocument::GetSelectionHandles() const
{
    std::vector<THandle> handles;
    handles.reserve(Selection().size());
    for (const TFigurePtr& figure : Selection())
        handles.push_back(figure->GetHandle());
    return handles;
}

// --- Broadcast ---------------------------------------------------------------------------------------

// The selection's common styles (the defaults where it has none) into the broadcasters that
// toolbars follow.
void TDrawingDocument::PushSelectionState()
{
    if (!FView)
        return;
    const auto engine = [this](int id) { return FView->FindStateEngine(id); };
    const auto setAll = [&](int id, int state, const QString& text = QString()) {
        if (TEventEngine* e = engine(id))
            e->SetAll(state, text, e->Value());
    };
    const auto setState = [&](int id, int state) {
        if (TEventEngine* e = engine(id))
            e->SetState(state);
    };
    const auto enable = [&](int id, bool on) {
        if (TEventEngine* e = engine(id))
            e->Notify(on ? 1 : 0);
    };
    setAll(kBrushStyleEngineId, static_cast<int>(GetSelectionBrushStyle()));
    setAll(kPenStyleEngineId, static_cast<int>(GetSelectionPenStyle()));
    const int width = GetSelectionPenWidth() - 1;
    setAll(kPenWidthEngineId, std::max(width < 0 ? FDefaults.PenWidth - 1 : width, 0));
    setAll(kRowStyleEngineId, static_cast<int>(GetSelectionRowStyle()));
    setAll(kPenColorEngineId, GetSelectionPenColor());
    setAll(kBrushColorEngineId, GetSelectionBrushColor());
    const TFont& font = GetSelectionFont();
    setAll(kFontColorEngineId, font.Color);
    setAll(kFontNameEngineId, 0, font.Name);
    if (TEventEngine* e = engine(kTextHeightEngineId)) {
        const double height = GetSelectionTextHeight();
        e->SetDouble(height > 0 ? height : kNoTextHeight);
    }
    setState(kCharsetEngineId, CharsetPosition(font.Charset));
    setAll(kBoldEngineId, font.Weight >= 700 ? 1 : 0);
    setAll(kItalicEngineId, font.Italic ? 1 : 0);
    setAll(kUnderlineEngineId, font.Underline ? 1 : 0);
    setAll(kStrikeOutEngineId, font.StrikeOut ? 1 : 0);
    setState(kPLineClosedEngineId, GetSelectionPLineClosed() ? 1 : 0);
    if (SelectionCounts().Pictures > 0) {
        setState(kPictureTransparentEngineId, 0);
        setState(kPictureClippedEngineId, 0);
        enable(kPicturesSelectedEngineId, true);
    } else {
        enable(kPictureTransparentEngineId, false);
        enable(kPictureClippedEngineId, false);
        enable(kPicturesSelectedEngineId, false);
    }
    if (SelectionCounts().Lines > 0 || SelectionCounts().Polylines > 0)
        setState(kLineBoundEngineId, GetSelectionLinesBound() ? 1 : 0);
    else
        enable(kLineBoundEngineId, false);
    setState(kArcStyleEngineId, static_cast<int>(GetSelectionArcStyle()));
    enable(kArcsSelectedEngineId, SelectionCounts().Arcs > 0);
    enable(kLinesSelectedEngineId, SelectionCounts().Lines > 0);
    enable(kPolylinesSelectedEngineId, SelectionCounts().Polylines > 0);
    enable(kGroupsSelectedEngineId, SelectionCounts().Groups > 0);
    enable(kAnySelectedEngineId, !Selection().empty());
}

} // namespace kredix
