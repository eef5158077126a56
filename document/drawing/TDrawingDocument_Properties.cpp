// TDrawingDocument: the default styles of new figures, the queries of the selection's common
// style, and the push of that style into the state broadcasters after every repaint.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TDrawingStateIds.h"
#include "document/drawing/TDrawingView.h"
#include "model/state/TEventEngine.h"

#include <algorithm>
#include <array>

namespace kredix {

namespace {

// Character sets in the order of the toolbar's charset list.
constexpr std::array<int, 18> kCharsetTable = {0,   1,   2,   128, 134, 129, 136, 255, 130,
                                               177, 178, 161, 162, 222, 238, 204, 77,  186};
// What the text-height broadcaster gets when no height above 0 is known.
constexpr double kNoTextHeight = 80.0;

// The value every figure that has one (not -1) shares, or fallback when none has one or they
// differ.
template <class Getter>
int CommonValue(const std::vector<TFigurePtr>& figures, Getter get, int fallback)
{
    bool found = false;
    int common = 0;
    for (const TFigurePtr& figure : figures) {
        const int value = get(*figure);
        if (value == -1)
            continue;
        if (found && value != common)
            return fallback;
        common = value;
        found = true;
    }
    return found ? common : fallback;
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

// With a selection the selected figures take the value (style kind of SetStyleValue) and the
// default stays; without one the default takes it and its broadcaster tells the toolbars.
void TDrawingDocument::SetDefaultStyle(int TFigureDefaults::*field, int kind, int value, int engineId, int broadcast)
{
    if (FSelection.empty()) {
        FDefaults.*field = value;
        if (FView)
            if (TEventEngine* engine = FView->FindStateEngine(engineId))
                engine->SetAll(broadcast, engine->Text(), engine->Value());
    } else {
        ModifySelection(kind, value);
    }
    SetModified(true);
    StateChanged();
}

void TDrawingDocument::SetDefaultPenColor(TColor color)
{
    SetDefaultStyle(&TFigureDefaults::PenColor, 0, color, kPenColorEngineId, color);
}

void TDrawingDocument::SetDefaultBrushColor(TColor color)
{
    SetDefaultStyle(&TFigureDefaults::BrushColor, 2, color, kBrushColorEngineId, color);
}

// The broadcaster gets the index in a width list, never below 0.
void TDrawingDocument::SetDefaultPenWidth(int width)
{
    SetDefaultStyle(&TFigureDefaults::PenWidth, 1, width, kPenWidthEngineId, std::max(width - 1, 0));
}

void TDrawingDocument::SetDefaultPenStyle(int style)
{
    SetDefaultStyle(&TFigureDefaults::PenStyle, 3, style, kPenStyleEngineId, style);
}

void TDrawingDocument::SetDefaultBrushStyle(int style)
{
    SetDefaultStyle(&TFigureDefaults::BrushStyle, 4, style, kBrushStyleEngineId, style);
}

void TDrawingDocument::SetDefaultRowStyle(int style)
{
    SetDefaultStyle(&TFigureDefaults::RowStyle, 5, style, kRowStyleEngineId, style);
}

// Selected texts take the height with the text editing operations; the default always does.
void TDrawingDocument::SetDefaultTextHeight(double height)
{
    FDefaults.TextHeight = height;
    SetModified(true);
}

void TDrawingDocument::SetDefaultTextRatio(double ratio)
{
    FDefaults.TextRatio = ratio;
    SetModified(true);
}

// Selected polylines and arcs take these with the per-class editing operations; with none
// selected the default changes and the drawing is not marked modified.
void TDrawingDocument::SetDefaultPLineClosed(bool closed)
{
    FDefaults.PLineClosed = closed;
}

void TDrawingDocument::SetDefaultArcStyle(std::uint8_t style)
{
    FDefaults.ArcStyle = style;
}

void TDrawingDocument::SetMapScale(int value)
{
    FMapScale = value;
    Refresh();
    SetModified(true);
    StateChanged();
}

// --- Selection queries -----------------------------------------------------------------------------

int TDrawingDocument::GetSelectionPenStyle() const
{
    return CommonValue(
        FSelection, [](const TFigure& f) { return f.GetPenStyle(); }, FDefaults.PenStyle);
}

int TDrawingDocument::GetSelectionPenWidth() const
{
    return CommonValue(
        FSelection, [](const TFigure& f) { return f.GetPenWidth(); }, FDefaults.PenWidth);
}

TColor TDrawingDocument::GetSelectionPenColor() const
{
    return CommonValue(
        FSelection, [](const TFigure& f) { return f.GetPenColor(); }, FDefaults.PenColor);
}

int TDrawingDocument::GetSelectionRowStyle() const
{
    return CommonValue(
        FSelection, [](const TFigure& f) { return f.GetRowStyle(); }, FDefaults.RowStyle);
}

int TDrawingDocument::GetSelectionBrushStyle() const
{
    return CommonValue(
        FSelection, [](const TFigure& f) { return f.GetBrushStyle(); }, FDefaults.BrushStyle);
}

TColor TDrawingDocument::GetSelectionBrushColor() const
{
    return CommonValue(
        FSelection, [](const TFigure& f) { return f.GetBrushColor(); }, FDefaults.BrushColor);
}

// Texts, polylines and arcs answer the next four with their own classes; until one of them is
// selected the answers are the defaults.
double TDrawingDocument::GetSelectionTextHeight() const
{
    return FDefaults.TextHeight;
}

bool TDrawingDocument::GetSelectionPLineClosed() const
{
    return FDefaults.PLineClosed;
}

int TDrawingDocument::GetSelectionArcStyle() const
{
    return FDefaults.ArcStyle;
}

const TFont& TDrawingDocument::GetSelectionFont() const
{
    return FDefaults.Font;
}

std::vector<THandle> TDrawingDocument::GetSelectionHandles() const
{
    std::vector<THandle> handles;
    handles.reserve(FSelection.size());
    for (const TFigurePtr& figure : FSelection)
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
    setAll(kBrushStyleEngineId, GetSelectionBrushStyle());
    setAll(kPenStyleEngineId, GetSelectionPenStyle());
    const int width = GetSelectionPenWidth() - 1;
    setAll(kPenWidthEngineId, std::max(width < 0 ? FDefaults.PenWidth - 1 : width, 0));
    setAll(kRowStyleEngineId, GetSelectionRowStyle());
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
    if (FCounts.Pictures > 0) {
        setState(kPictureTransparentEngineId, 0);
        setState(kPictureClippedEngineId, 0);
        enable(kPicturesSelectedEngineId, true);
    } else {
        enable(kPictureTransparentEngineId, false);
        enable(kPictureClippedEngineId, false);
        enable(kPicturesSelectedEngineId, false);
    }
    if (FCounts.Lines > 0 || FCounts.Polylines > 0)
        setState(kLineBoundEngineId, 0);
    else
        enable(kLineBoundEngineId, false);
    setState(kArcStyleEngineId, GetSelectionArcStyle());
    enable(kArcsSelectedEngineId, FCounts.Arcs > 0);
    enable(kLinesSelectedEngineId, FCounts.Lines > 0);
    enable(kPolylinesSelectedEngineId, FCounts.Polylines > 0);
    enable(kGroupsSelectedEngineId, FCounts.Groups > 0);
    enable(kAnySelectedEngineId, !FSelection.empty());
}

} // namespace kredix
