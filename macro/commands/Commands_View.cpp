// The view switches, the page and view settings, the tool, undo, drawing and messages. The page
// values go through the drawing, which hands them to the drawing box that shows it or keeps
// them itself; the switches, the tool and the window's fit need a window and do nothing without.

#include "document/drawing/TLMDrawing.h"
#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"

namespace kredix::DrawingCommands {

namespace {

// The view's setter for a drawing with a window; nothing without one.
template <class Action>
void WithView(const TCommandCall& call, Action action)
{
    if (TLMDrawing* view = ViewOf(DrawingOf(call)))
        action(*view);
}

// One page value through the drawing (the view's setter when a window shows it).
void SetPage(const TCommandCall& call, TPageField field, double value)
{
    DrawingOf(call).SetPageField(field, value);
}

TPageSettings Page(const TCommandCall& call)
{
    return DrawingOf(call).GetPageSettings();
}

constexpr int kLastPageLayout = int(TPageLayout::plCustom);
constexpr int kLastToolKind = int(TToolKind::tkOperation);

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
    SetPage(call, TPageField::Scale, call.Int(0));
}

void GetScale(const TCommandCall& call, TValue& result)
{
    SetInt(result, Page(call).Scale);
}

void SetBackground(const TCommandCall& call, TValue&)
{
    SetPage(call, TPageField::BackGround, call.Int(0));
}

void GetBackground(const TCommandCall& call, TValue& result)
{
    SetInt(result, Page(call).BackGround);
}

void SetGridColor(const TCommandCall& call, TValue&)
{
    SetPage(call, TPageField::GridColor, call.Int(0));
}

void GetGridColor(const TCommandCall& call, TValue& result)
{
    SetInt(result, Page(call).GridColor);
}

void SetGridStep(const TCommandCall& call, TValue&)
{
    SetPage(call, TPageField::GridStep, call.Number(0));
}

void GetGridStep(const TCommandCall& call, TValue& result)
{
    SetNumber(result, Page(call).GridStep);
}

void SetWorkWidth(const TCommandCall& call, TValue&)
{
    SetPage(call, TPageField::WorkWidth, call.Number(0));
}

void GetWorkWidth(const TCommandCall& call, TValue& result)
{
    SetNumber(result, Page(call).WorkWidth);
}

void SetWorkHeight(const TCommandCall& call, TValue&)
{
    SetPage(call, TPageField::WorkHeight, call.Number(0));
}

void GetWorkHeight(const TCommandCall& call, TValue& result)
{
    SetNumber(result, Page(call).WorkHeight);
}

void SetPageLayout(const TCommandCall& call, TValue&)
{
    SetPage(call, TPageField::PageLayout, call.Code(0, 0, kLastPageLayout));
}

void GetPageLayout(const TCommandCall& call, TValue& result)
{
    SetInt(result, int(Page(call).PageLayout));
}

void SetPageOrient(const TCommandCall& call, TValue&)
{
    SetPage(call, TPageField::PageOrient, call.Code(0, 0, 1));
}

void GetPageOrient(const TCommandCall& call, TValue& result)
{
    SetInt(result, int(Page(call).PageOrient));
}

void SetTool(const TCommandCall& call, TValue&)
{
    const auto kind = TToolKind(call.Code(0, 0, kLastToolKind));
    const QString name = call.Text(1);
    WithView(call, [kind, &name](TLMDrawing& view) { view.SetTool(kind, name); });
}

void GetToolIdx(const TCommandCall& call, TValue& result)
{
    TLMDrawing* view = ViewOf(DrawingOf(call));
    SetInt(result, view != nullptr ? int(view->ToolKind()) : 0);
}

void FitToWindow(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.FitToWindow(); });
}

void UnDo(const TCommandCall& call, TValue&)
{
    DrawingOf(call).Undo();
}

void Draw(const TCommandCall& call, TValue&)
{
    WithView(call, [](TLMDrawing& view) { view.Draw(); });
}

// Shows the drawing as it is now, also while the run holds the repaints.
void Refresh(const TCommandCall& call, TValue&)
{
    DrawingOf(call).RefreshNow();
}

void RefreshSelection(const TCommandCall& call, TValue&)
{
    DrawingOf(call).RefreshSelection();
}

void PrintMessage(const TCommandCall& call, TValue&)
{
    const QString text = call.Text(0);
    WithView(call, [&text](TLMDrawing& view) { view.PrintMessage(text); });
}

} // namespace kredix::DrawingCommands
