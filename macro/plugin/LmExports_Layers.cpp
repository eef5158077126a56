// Exported plug-in functions 33 to 59, 105 and 109: selecting all, layers, repainting, drawing into
// a caller's pixel buffer, undo and groups.

#include "document/drawing/TLMDrawing.h"
#include "macro/plugin/TPluginCall.h"
#include "macro/plugin/TPluginPixels.h"

using namespace kredix;
using namespace kredix::plugin;

namespace {

template <class Body>
void OnDrawing(Body&& body)
{
    PluginCall(std::forward<Body>(body));
}

// Draws the figures onto the surface of the window showing the drawing, if there is one.
void DrawOnView(TDrawingDocument& drawing)
{
    if (TLMDrawing* view = ViewOf(drawing))
        view->Draw();
}

} // namespace

extern "C" {

void lmSelectAll(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.SelectAll(layer); });
}

void lmDeSelectAll(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.DeSelectAll(layer); });
}

int32_t lmNewLayer(const char* name)
{
    const QString text = TextArg(name);
    return PluginCall(0, [&](TDrawingDocument& d) { return d.NewLayer(text); });
}

int32_t lmDeleteLayer(const char* name)
{
    const QString text = TextArg(name);
    return PluginCall(0, [&](TDrawingDocument& d) { return BoolResult(d.DeleteLayer(text)); });
}

int32_t lmDeleteLayerWithNbr(int32_t layer)
{
    return PluginCall(0, [&](TDrawingDocument& d) { return BoolResult(d.DeleteLayerWithNbr(layer)); });
}

void lmDeleteAllUserLayers(void)
{
    OnDrawing([](TDrawingDocument& d) { d.DeleteAllUserLayers(); });
}

void lmShowLayer(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.ShowLayer(layer); });
}

void lmHideLayer(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.HideLayer(layer); });
}

void lmShowAllLayers(void)
{
    OnDrawing([](TDrawingDocument& d) { d.ShowAllLayers(); });
}

void lmHideAllLayers(void)
{
    OnDrawing([](TDrawingDocument& d) { d.HideAllLayers(); });
}

void lmExHideLayer(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.ExHideLayer(layer); });
}

void lmGrayLayer(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.GrayLayer(layer); });
}

void lmExGrayLayer(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.ExGrayLayer(layer); });
}

void lmMergeAllLayers(void)
{
    OnDrawing([](TDrawingDocument& d) { d.MergeAllLayers(); });
}

void lmMergeVisibleLayers(void)
{
    OnDrawing([](TDrawingDocument& d) { d.MergeVisibleLayers(); });
}

void lmRefresh(void)
{
    OnDrawing([](TDrawingDocument& d) { d.Refresh(); });
}

void lmRefreshSelection(void)
{
    OnDrawing([](TDrawingDocument& d) { d.RefreshSelection(); });
}

void lmDraw(void)
{
    OnDrawing(DrawOnView);
}

void lmDrawToDC(LmPixels* dc, int32_t x, int32_t y, int32_t scale)
{
    OnDrawing([&](TDrawingDocument& d) {
        QImage target = WrapPixels(dc);
        if (!target.isNull())
            d.DrawToDC(&target, x, y, double(scale));
    });
}

void lmStretchToDC(LmPixels* dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    OnDrawing([&](TDrawingDocument& d) {
        QImage target = WrapPixels(dc);
        if (!target.isNull())
            d.StretchToDC(&target, left, top, right, bottom);
    });
}

void lmUndo(void)
{
    OnDrawing([](TDrawingDocument& d) { d.Undo(); });
}

void lmRedo(void)
{
    OnDrawing([](TDrawingDocument& d) { d.Redo(); });
}

LmFigure lmGroupSelection(void)
{
    return PluginCall(LmFigure(0), [](TDrawingDocument& d) { return LmFigure(d.GroupSelection()); });
}

void lmUnGroupSelection(void)
{
    OnDrawing([](TDrawingDocument& d) { d.UnGroupSelection(); });
}

void lmDrawFigures(void)
{
    OnDrawing(DrawOnView);
}

void lmDrawSelectionPoints(void)
{
    OnDrawing([](TDrawingDocument& d) { d.RefreshSurface(); });
}

void lmDrawFigureGuides(void)
{
    OnDrawing([](TDrawingDocument& d) { d.RefreshSurface(); });
}

void lmClear(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.Clear(layer); });
}

int32_t lmGetLayerNbr(const char* name)
{
    const QString text = TextArg(name);
    return PluginCall(0, [&](TDrawingDocument& d) { return d.GetLayerNbr(text); });
}

} // extern "C"
