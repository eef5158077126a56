// Exported plug-in functions 1 to 32: view toggles, page and view settings, the active layer.
// They act on the drawing component showing the active document; a document without one has only
// its page size, and the rest does nothing there.

#include "document/drawing/TLMDrawing.h"
#include "macro/plugin/TPluginCall.h"

using namespace kredix;
using namespace kredix::plugin;

namespace {

template <class Body>
void OnView(Body&& body)
{
    PluginCall([&](TDrawingDocument& drawing) {
        if (TLMDrawing* view = ViewOf(drawing))
            body(*view);
    });
}

template <class R, class Body>
R FromView(Body&& body)
{
    return PluginCall(R{}, [&](TDrawingDocument& drawing) {
        TLMDrawing* view = ViewOf(drawing);
        return view == nullptr ? R{} : R(body(*view));
    });
}

// The page size: the view's, or the document's own page without one.
template <class ViewSet, class FrameSet>
void SetPageSize(double value, ViewSet viewSet, FrameSet frameSet)
{
    PluginCall([&](TDrawingDocument& drawing) {
        if (TLMDrawing* view = ViewOf(drawing)) {
            (view->*viewSet)(value);
            return;
        }
        TPageFrame frame = drawing.GetPageFrame();
        frame.*frameSet = value;
        drawing.SetPageFrame(frame);
        drawing.SetModified(true);
    });
}

double GetPageSize(double TPageFrame::*field)
{
    return PluginCall(0.0, [&](TDrawingDocument& drawing) { return drawing.GetPageFrame().*field; });
}

constexpr int kLastGuideTrace = 4;

} // namespace

extern "C" {

void lmHideGrids(void)
{
    OnView([](TLMDrawing& view) { view.SetGrids(false); });
}

void lmShowGrids(void)
{
    OnView([](TLMDrawing& view) { view.SetGrids(true); });
}

LmBool lmIsGrids(void)
{
    return FromView<LmBool>([](TLMDrawing& view) { return BoolResult(view.Grids()); });
}

void lmHideRulers(void)
{
    OnView([](TLMDrawing& view) { view.SetRulerVisible(false); });
}

void lmShowRulers(void)
{
    OnView([](TLMDrawing& view) { view.SetRulerVisible(true); });
}

LmBool lmIsRulers(void)
{
    return FromView<LmBool>([](TLMDrawing& view) { return BoolResult(view.RulerVisible()); });
}

void lmHidePanel(void)
{
    OnView([](TLMDrawing& view) { view.SetPanelVisible(false); });
}

void lmShowPanel(void)
{
    OnView([](TLMDrawing& view) { view.SetPanelVisible(true); });
}

LmBool lmIsPanel(void)
{
    return FromView<LmBool>([](TLMDrawing& view) { return BoolResult(view.PanelVisible()); });
}

void lmHideGuides(void)
{
    OnView([](TLMDrawing& view) { view.SetGuidesVisible(false); });
}

void lmShowGuides(void)
{
    OnView([](TLMDrawing& view) { view.SetGuidesVisible(true); });
}

LmBool lmIsGuides(void)
{
    return FromView<LmBool>([](TLMDrawing& view) { return BoolResult(view.GuidesVisible()); });
}

void lmSetScale(int32_t scale)
{
    OnView([&](TLMDrawing& view) { view.SetScale(scale); });
}

int32_t lmGetScale(void)
{
    return FromView<int32_t>([](TLMDrawing& view) { return view.Scale(); });
}

void lmSetBgColor(int32_t color)
{
    OnView([&](TLMDrawing& view) { view.SetBackGround(color); });
}

int32_t lmGetBgColor(void)
{
    return FromView<int32_t>([](TLMDrawing& view) { return view.BackGround(); });
}

void lmSetGridColor(int32_t color)
{
    OnView([&](TLMDrawing& view) { view.SetGridColor(color); });
}

int32_t lmGetGridColor(void)
{
    return FromView<int32_t>([](TLMDrawing& view) { return view.GridColor(); });
}

double lmGetGridStep(void)
{
    return FromView<double>([](TLMDrawing& view) { return view.GridStep(); });
}

void lmSetGridStep(double step)
{
    OnView([&](TLMDrawing& view) { view.SetGridStep(step); });
}

double lmGetWWidth(void)
{
    return GetPageSize(&TPageFrame::WorkWidth);
}

void lmSetWWidth(double width)
{
    SetPageSize(width, &TLMDrawing::SetWorkWidth, &TPageFrame::WorkWidth);
}

double lmGetWHeight(void)
{
    return GetPageSize(&TPageFrame::WorkHeight);
}

void lmSetWHeight(double height)
{
    SetPageSize(height, &TLMDrawing::SetWorkHeight, &TPageFrame::WorkHeight);
}

int32_t lmGetActiveLayer(void)
{
    return PluginCall(0, [](TDrawingDocument& drawing) { return drawing.ActiveLayer(); });
}

void lmSetActiveLayer(int32_t layer)
{
    PluginCall([&](TDrawingDocument& drawing) { drawing.SetActiveLayer(layer); });
}

void lmSetPageLayout(int32_t layout)
{
    OnView([&](TLMDrawing& view) { view.SetPageLayout(TPageLayout(layout & 0xFF)); });
}

int32_t lmGetPageLayout(void)
{
    return FromView<int32_t>([](TLMDrawing& view) { return int32_t(view.PageLayout()); });
}

void lmSetPageOrient(int32_t orient)
{
    const TPageOrient value = (orient & 0xFF) == 0 ? TPageOrient::poLandscape : TPageOrient::poPortrait;
    OnView([&](TLMDrawing& view) { view.SetPageOrient(value); });
}

int32_t lmGetPageOrient(void)
{
    return FromView<int32_t>([](TLMDrawing& view) { return int32_t(view.PageOrient()); });
}

void lmSetGuideTrace(int32_t trace)
{
    const int value = trace & 0xFF;
    if (value > kLastGuideTrace)
        return;
    OnView([&](TLMDrawing& view) { view.SetGuideTrace(TGuideTraces(value)); });
}

int32_t lmGetGuideTrace(void)
{
    return FromView<int32_t>([](TLMDrawing& view) { return int32_t(view.GuideTrace()); });
}

} // extern "C"
