// The view switches, the page and view settings, the tool, undo, drawing and messages. The
// settings belong to the drawing box that shows the script drawing; a drawing without a window
// keeps only its page size, and the other settings read as the drawing box's defaults there.

#include "document/drawing/TLMDrawing.h"
#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"

namespace kredix::DrawingCommands {

namespace {

// The view's setter for a drawing with a window; nothing without one.
template <class Action>
void WithView(const TCommandCall& call, Action action)
{
    if (TLMDrawing* view = ViewOf(call.Drawing()))
        action(*view);
}

// The view's value, or the drawing box's default without a window.
template <class Value, class Getter>
Value FromView(const TCommandCall& call, Getter get, Value fallback)
{
    TLMDrawing* view = ViewOf(call.Drawing());
    return view != nullptr ? Value(get(*view)) : fallback;
}

constexpr TColor kDefaultBackGround = clWhite;
constexpr TColor kDefaultGridColor = clSilver;
constexpr double kDefaultGridStep = 5.0;
constexpr int kDefaultScale = 100;
constexpr int kLastPageLayout = int(TPageLayout::plCustom);
constexpr int kLastToolKind = int(TToolKind::tkOperation);

void SetPageSize(const TCommandCall& call, bool width)
{
    const double value = call.Number(0);
    TDrawingDocument& drawing = call.Drawing();
    if (TLMDrawing* view = ViewOf(drawing)) {
        width ? view->SetWorkWidth(value) : view->SetWorkHeight(value);
        return;
    }
    TPageFrame frame = drawing.GetPageFrame();
    (width ? frame.WorkWidth : frame.WorkHeight) = value;
    drawing.SetPageFrame(frame);
}

} // namespace

void HideGrids(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetGrids(false); });
}

void ShowGrids(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetGrids(true); });
}

void HidePanel(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetPanelVisible(false); });
}

void ShowPanel(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetPanelVisible(true); });
}

void HideRulers(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetRulerVisible(false); });
}

void ShowRulers(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetRulerVisible(true); });
}

void HideGuides(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetGuidesVisible(false); });
}

void ShowGuides(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.SetGuidesVisible(true); });
}

void SetScale(const TCommandCall& call, TValue&)
{
    const std::int32_t scale = call.Int(0);
    WithView(call, [scale](TLMDrawing& view) { view.SetScale(scale); });
}

void GetScale(const TCommandCall& call, TValue& result)
{
    SetInt(result, FromView<int>(
                       call, [](TLMDrawing& v) { return v.Scale(); }, kDefaultScale));
}

void SetBackground(const TCommandCall& call, TValue&)
{
    const TColor color = call.Int(0);
    WithView(call, [color](TLMDrawing& view) { view.SetBackGround(color); });
}

void GetBackground(const TCommandCall& call, TValue& result)
{
    SetInt(result, FromView<TColor>(
                       call, [](TLMDrawing& v) { return v.BackGround(); }, kDefaultBackGround));
}

void SetGridColor(const TCommandCall& call, TValue&)
{
    const TColor color = call.Int(0);
    WithView(call, [color](TLMDrawing& view) { view.SetGridColor(color); });
}

void GetGridColor(const TCommandCall& call, TValue& result)
{
    SetInt(result, FromView<TColor>(
                       call, [](TLMDrawing& v) { return v.GridColor(); }, kDefaultGridColor));
}

void SetGridStep(const TCommandCall& call, TValue&)
{
    const double step = call.Number(0);
    WithView(call, [step](TLMDrawing& view) { view.SetGridStep(step); });
}

void GetGridStep(const TCommandCall& call, TValue& result)
{
    SetNumber(result, FromView<double>(
                          call, [](TLMDrawing& v) { return v.GridStep(); }, kDefaultGridStep));
}

void SetWorkWidth(const TCommandCall& call, TValue&)
{
    SetPageSize(call, true);
}

void GetWorkWidth(const TCommandCall& call, TValue& result)
{
    SetNumber(result, call.Drawing().GetWorkWidth());
}

void SetWorkHeight(const TCommandCall& call, TValue&)
{
    SetPageSize(call, false);
}

void GetWorkHeight(const TCommandCall& call, TValue& result)
{
    SetNumber(result, call.Drawing().GetWorkHeight());
}

void SetPageLayout(const TCommandCall& call, TValue&)
{
    const auto layout = TPageLayout(call.Code(0, 0, kLastPageLayout));
    WithView(call, [layout](TLMDrawing& view) { view.SetPageLayout(layout); });
}

void GetPageLayout(const TCommandCall& call, TValue& result)
{
    SetInt(result, FromView<int>(
                       call, [](TLMDrawing& v) { return int(v.PageLayout()); }, kLastPageLayout));
}

void SetPageOrient(const TCommandCall& call, TValue&)
{
    const auto orient = TPageOrient(call.Code(0, 0, 1));
    WithView(call, [orient](TLMDrawing& view) { view.SetPageOrient(orient); });
}

void GetPageOrient(const TCommandCall& call, TValue& result)
{
    const int portrait = int(TPageOrient::poPortrait);
    SetInt(result, FromView<int>(
                       call, [](TLMDrawing& v) { return int(v.PageOrient()); }, portrait));
}

void SetTool(const TCommandCall& call, TValue&)
{
    const auto kind = TToolKind(call.Code(0, 0, kLastToolKind));
    const QString name = call.Text(1);
    WithView(call, [kind, &name](TLMDrawing& view) { view.SetTool(kind, name); });
}

void GetToolIdx(const TCommandCall& call, TValue& result)
{
    SetInt(result, FromView<int>(
                       call, [](TLMDrawing& v) { return int(v.ToolKind()); }, 0));
}

void FitToWindow(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.FitToWindow(); });
}

void UnDo(const TCommandCall& call, TValue&)
{
    call.Drawing().Undo();
}

void Draw(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.Draw(); });
}

void Refresh(const TCommandCall& call, TValue&)
{
    call.Drawing().Refresh();
}

void RefreshSelection(const TCommandCall& call, TValue&)
{
    call.Drawing().RefreshSelection();
}

void PrintMessage(const TCommandCall& call, TValue&)
{
    const QString text = call.Text(0);
    WithView(call, [&text](TLMDrawing& view) { view.PrintMessage(text); });
}

} // namespace kredix::DrawingCommands
