// TDrawingDocument: the operations that change selected figures of one class in place (arcs,
// polylines, pictures), the text and font attributes, the line-end bindings and the locks.

#include "document/drawing/TDrawingDocument.h"

#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TText.h"
#include "platform/system/TRounding.h"

namespace kredix {

namespace {

constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

void SetFontStyle(TFont& font, std::uint8_t style)
{
    font.Weight = (style & TText::kStyleBold) ? kBoldWeight : kNormalWeight;
    font.Italic = (style & TText::kStyleItalic) != 0;
    font.Underline = (style & TText::kStyleUnderline) != 0;
    font.StrikeOut = (style & TText::kStyleStrikeOut) != 0;
}

// The component's font takes what no selected figure took: 7 name, 9 charset, 10 colour, 11 the
// style set, 12 to 15 bold, italic, underline and strike-out by flag; other kinds change nothing.
void ApplyToFont(TFont& font, std::uint8_t kind, const QString& text, double number, std::uint8_t style, bool flag)
{
    switch (kind) {
    case 7: font.Name = text; break;
    case 9: font.Charset = RoundHalfEven(number); break;
    case 10: font.Color = RoundHalfEven(number); break;
    case 11: SetFontStyle(font, style); break;
    case 12: font.Weight = flag ? kBoldWeight : kNormalWeight; break;
    case 13: font.Italic = flag; break;
    case 14: font.Underline = flag; break;
    case 15: font.StrikeOut = flag; break;
    default: break;
    }
}

} // namespace

// --- The common shape ------------------------------------------------------------------------------

template <class T, class Change>
bool TDrawingDocument::ModifySelectedOf(Change change)
{
    TModifyUndo step;
    for (const TFigurePtr& figure : Selection()) {
        T* ofClass = dynamic_cast<T*>(figure.get());
        if (!ofClass)
            continue;
        AddFigureSnapshot(step, figure);
        change(*ofClass);
        MarkChangedWithUndo();
    }
    const bool any = !step.Figures.empty();
    if (FRecordUndo && any)
        AddUndoAction(std::move(step));
    Refresh();
    return any;
}

// --- Arcs, polylines and pictures ------------------------------------------------------------------

void TDrawingDocument::SetSelectedPolylinesClosed(bool closed)
{
    if (!ModifySelectedOf<TPolyline>([closed](TPolyline& polyline) { polyline.SetClosed(closed); }))
        FDefaults.PLineClosed = closed;
}

void TDrawingDocument::ArrangeArcStyleOfSelection(TArcKind style)
{
    if (!ModifySelectedOf<TArc>([style](TArc& arc) { arc.SetArcKind(static_cast<int>(style)); }))
        FDefaults.ArcStyle = style;
}

void TDrawingDocument::InvertArcsOfSelection()
{
    if (FHasSelection)
        ModifySelectedOf<TArc>([](TArc& arc) { arc.Invert(); });
}

void TDrawingDocument::ConvertToBezier()
{
    ModifySelectedOf<TPolyline>([](TPolyline& polyline) { polyline.AllToCurves(); });
}

void TDrawingDocument::ConvertToPolyline()
{
    ModifySelectedOf<TPolyline>([](TPolyline& polyline) { polyline.AllToLines(); });
}

void TDrawingDocument::FlipImagesOfSelection(int mode)
{
    if (!FHasSelection)
        return;
    ModifySelectedOf<TBMPObject>([mode](TBMPObject& picture) {
        if (mode == 1)
            picture.MirrorLeftRight();
        else
            picture.FlipUpsideDown();
    });
}

void TDrawingDocument::SetTransparentOfSelection(bool transparent)
{
    if (FHasSelection)
        ModifySelectedOf<TBMPObject>([transparent](TBMPObject& picture) { picture.SetTransparent(transparent); });
}

// --- Text and font -----------------------------------------------------------------------------------

bool TDrawingDocument::SelectionHasText() const
{
    return FHasSelection && std::any_of(Selection().begin(), Selection().end(), [](const TFigurePtr& figure) {
               return dynamic_cast<const TText*>(figure.get()) != nullptr;
           });
}

// Each selected figure of the selection list is offered the change; one modify step holds the
// figures that took it (none: no step). When none took it, the component's font does.
void TDrawingDocument::ModifyTextAndFont(std::uint8_t kind, const QString& text, double number, std::uint8_t style,
                                         std::uint8_t flag)
{
    TModifyUndo step;
    for (const TFigurePtr& figure : Selection()) {
        if (!figure->GetSelected())
            continue;
        AddFigureSnapshot(step, figure);
        if (!figure->SetTextValue(kind, text, number, style, flag)) {
            step.Figures.pop_back();
            step.Before.pop_back();
            continue;
        }
        if (OnFigureModify)
            OnFigureModify(*figure);
    }
    const bool accepted = !step.Figures.empty();
    if (accepted && FRecordUndo)
        AddUndoAction(std::move(step));
    if (!accepted)
        ApplyToFont(FDefaults.Font, kind, text, number, style, flag != 0);
    Refresh();
    StateChanged();
    MarkChangedWithUndo();
}

// --- Line ends ---------------------------------------------------------------------------------------

void TDrawingDocument::BoundSelectedLines()
{
    for (const TFigurePtr& figure : Selection()) {
        if (!dynamic_cast<TLine*>(figure.get()) && !dynamic_cast<TPolyline*>(figure.get()))
            continue;
        const int count = figure->GetPointCount();
        BoundLinePoint(*figure, 1, figure->GetPoint(1));
        BoundLinePoint(*figure, count, figure->GetPoint(count));
    }
    Refresh();
    SetModified(true);
}

void TDrawingDocument::BoundLineToFigures(TFigure& line, TFigure* startFigure, TFigure* endFigure)
{
    if (auto* straight = dynamic_cast<TLine*>(&line)) {
        straight->BindStart(startFigure);
        straight->BindEnd(endFigure);
    } else if (auto* polyline = dynamic_cast<TPolyline*>(&line)) {
        polyline->BindStart(startFigure);
        polyline->BindEnd(endFigure);
    }
    Refresh();
    SetModified(true);
}

void TDrawingDocument::UnBoundLine()
{
    for (const TFigurePtr& figure : FFigures) {
        if (!figure->GetSelected())
            continue;
        if (auto* straight = dynamic_cast<TLine*>(figure.get()))
            straight->Unbind();
        else if (auto* polyline = dynamic_cast<TPolyline*>(figure.get()))
            polyline->ClearBindings();
    }
    Refresh();
    SetModified(true);
}

// --- Locks -------------------------------------------------------------------------------------------

void TDrawingDocument::SetSelectionMoveLock(bool locked)
{
    for (const TFigurePtr& figure : FFigures)
        if (figure->GetSelected())
            figure->SetMoveLocked(locked ? 1 : 0);
}

void TDrawingDocument::SetSelectionEditLock(bool locked)
{
    for (const TFigurePtr& figure : FFigures)
        if (figure->GetSelected())
            figure->SetEditLocked(locked ? 1 : 0);
}

} // namespace kredix
