// Exported plug-in functions 60 to 93, 126 and 127: the selected figures, their queries and
// pictures, selecting by point and area, moving, copying and binding.

#include "macro/plugin/TPluginCall.h"
#include "macro/plugin/TPluginPixels.h"
#include "model/figures/content/TBMPObject.h"

#include <QByteArray>

#include <algorithm>
#include <map>

using namespace kredix;
using namespace kredix::plugin;

namespace {

template <class Body>
void OnDrawing(Body&& body)
{
    PluginCall(std::forward<Body>(body));
}

TDoublePoint PointArg(LmPoint p)
{
    return TDoublePoint{p.X, p.Y};
}

// The class name as UTF-8 text that lives as long as the program.
const char* LastingClassName(const QString& name)
{
    static std::map<QString, QByteArray> names;
    auto found = names.find(name);
    if (found == names.end())
        found = names.emplace(name, name.toUtf8()).first;
    return found->second.constData();
}

// The picture figure at the selection index, or nullptr for a figure of another class.
TBMPObject* SelectedPicture(const TDrawingDocument& drawing, int32_t index)
{
    return dynamic_cast<TBMPObject*>(SelectedFigure(drawing, index).get());
}

} // namespace

extern "C" {

void lmOrderSelection(int32_t order)
{
    OnDrawing([&](TDrawingDocument& d) { d.OrderSelection(order & 0xFF); });
}

void lmRemoveSelection(void)
{
    OnDrawing([](TDrawingDocument& d) { d.RemoveSelection(); });
}

void lmRotateSelection(double degrees, LmPoint center)
{
    OnDrawing([&](TDrawingDocument& d) { d.RotateSelection(PointArg(center), degrees); });
}

void lmMirrorSelection(LmPoint p1, LmPoint p2, LmBool copy)
{
    OnDrawing([&](TDrawingDocument& d) { d.MirrorSelection(PointArg(p1), PointArg(p2), BoolArg(copy)); });
}

void lmInvertArcsOfSelection(void)
{
    OnDrawing([](TDrawingDocument& d) { d.InvertArcsOfSelection(); });
}

void lmArrangeArcStyleOfSelection(int32_t style)
{
    const int value = style & 0xFF;
    if (value > int(TArcKind::akChord))
        return;
    OnDrawing([&](TDrawingDocument& d) { d.ArrangeArcStyleOfSelection(TArcKind(value)); });
}

void lmConvertToBezier(void)
{
    OnDrawing([](TDrawingDocument& d) { d.ConvertToBezier(); });
}

void lmConvertToPolyline(void)
{
    OnDrawing([](TDrawingDocument& d) { d.ConvertToPolyline(); });
}

void lmFlipImagesOfSelection(LmBool horizontally)
{
    OnDrawing([&](TDrawingDocument& d) { d.FlipImagesOfSelection(BoolArg(horizontally) ? 1 : 0); });
}

void lmSetTransparentOfSelection(LmBool transparent)
{
    OnDrawing([&](TDrawingDocument& d) { d.SetTransparentOfSelection(BoolArg(transparent)); });
}

void lmScaleSelection(double factorX, double factorY, LmPoint center)
{
    OnDrawing([&](TDrawingDocument& d) { d.ScaleSelection(PointArg(center), factorX, factorY); });
}

void lmModifySelection(int32_t attribute, int32_t value)
{
    OnDrawing([&](TDrawingDocument& d) { d.ModifySelection(attribute & 0xFF, value); });
}

void lmGetSelectionBounds(double* maxX, double* maxY, double* minX, double* minY)
{
    OnDrawing([&](TDrawingDocument& d) {
        double bounds[4] = {0, 0, 0, 0};
        d.GetSelectionBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
        double* targets[4] = {maxX, maxY, minX, minY};
        for (int i = 0; i < 4; ++i)
            if (targets[i] != nullptr)
                *targets[i] = bounds[i];
    });
}

void lmAlignSelection(int32_t vertical, int32_t horizontal)
{
    OnDrawing([&](TDrawingDocument& d) { d.AlignSelection(vertical & 0xFF, horizontal & 0xFF); });
}

void lmReselect(void)
{
    OnDrawing([](TDrawingDocument& d) { d.Reselect(); });
}

int32_t lmGetSelectionCount(void)
{
    return PluginCall(0, [](TDrawingDocument& d) { return int32_t(SelectedFigures(d).size()); });
}

void lmCollectSelectedFigures(LmFigureList* list)
{
    if (list == nullptr || list->Items == nullptr || list->Count < 0 || list->Count >= list->Capacity)
        return;
    OnDrawing([&](TDrawingDocument& d) {
        std::vector<TFigurePtr> selected;
        d.CollectSelectedFigures(&selected);
        for (const TFigurePtr& figure : selected) {
            if (list->Count >= list->Capacity)
                break;
            list->Items[list->Count++] = FigureResult(figure.get());
        }
    });
}

void lmGetFigureType(const char** className, int32_t index)
{
    OnDrawing([&](TDrawingDocument& d) {
        const char* name = LastingClassName(SelectedFigure(d, index)->ClassName());
        if (className != nullptr)
            *className = name;
    });
}

int32_t lmIsFigureBitmap(int32_t index)
{
    return PluginCall(0, [&](TDrawingDocument& d) { return BoolResult(SelectedPicture(d, index) != nullptr); });
}

LmPixels lmGetFigureBitmap(int32_t index)
{
    return PluginCall(LmPixels{nullptr, 0, 0, 0}, [&](TDrawingDocument& d) {
        TBMPObject* picture = SelectedPicture(d, index);
        if (picture == nullptr)
            return LmPixels{nullptr, 0, 0, 0};
        // The picture keeps its pixels in the form the buffer describes, so that it can lend them.
        if (!picture->GetPicture().isNull() && picture->GetPicture().format() != QImage::Format_ARGB32)
            picture->SetPicture(picture->GetPicture().convertToFormat(QImage::Format_ARGB32));
        return LendPixels(picture->GetPicture());
    });
}

void lmSetFigureBitmap(int32_t index, const LmPixels* bitmap)
{
    OnDrawing([&](TDrawingDocument& d) {
        TBMPObject* picture = SelectedPicture(d, index);
        const QImage copy = CopyPixels(bitmap);
        if (picture != nullptr && !copy.isNull())
            picture->SetPicture(copy);
    });
}

LmFigure lmCheckByPoint(int32_t layer, double x, double y)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) { return FigureResult(d.CheckByPoint(layer, x, y)); });
}

LmBool lmSelectByPoint(int32_t layer, double x, double y, LmBool extend)
{
    return PluginCall(LmBool(0),
                      [&](TDrawingDocument& d) { return BoolResult(d.SelectByPoint(layer, BoolArg(extend), x, y)); });
}

LmBool lmSelectWithInArea(int32_t layer, LmArea area, LmBool extend)
{
    const TDoubleRect rect{area.Left, area.Top, area.Right, area.Bottom};
    return PluginCall(
        LmBool(0), [&](TDrawingDocument& d) { return BoolResult(d.SelectWithInArea(layer, rect, BoolArg(extend))); });
}

void lmMoveSelection(double dx, double dy)
{
    OnDrawing([&](TDrawingDocument& d) { d.MoveSelection(dx, dy); });
}

void lmDuplicateSelection(double dx, double dy)
{
    OnDrawing([&](TDrawingDocument& d) { d.DuplicateSelection(dx, dy); });
}

void lmArrayRectSelection(double dx, double dy, int32_t columns, int32_t rows)
{
    OnDrawing([&](TDrawingDocument& d) { d.ArrayRectSelection(columns, rows, dx, dy); });
}

void lmArrayPolarSelection(LmPoint center, double angle)
{
    OnDrawing([&](TDrawingDocument& d) { d.ArrayPolarSelection(PointArg(center), angle); });
}

void lmMakeSelectionBlock(const char* fileName)
{
    const QString name = TextArg(fileName);
    OnDrawing([&](TDrawingDocument& d) { d.MakeSelectionBlock(name); });
}

void lmBoundLineToFigures(LmFigure line, LmFigure figure1, LmFigure figure2)
{
    OnDrawing([&](TDrawingDocument& d) {
        if (const TFigurePtr figure = FigureArg(d, line))
            d.BoundLineToFigures(*figure, FigureArg(d, figure1).get(), FigureArg(d, figure2).get());
    });
}

void lmBoundLinePoint(LmFigure line, int32_t endIndex, LmPoint point)
{
    OnDrawing([&](TDrawingDocument& d) {
        if (const TFigurePtr figure = FigureArg(d, line))
            d.BoundLinePoint(*figure, endIndex, PointArg(point));
    });
}

void lmUnBoundLine(void)
{
    OnDrawing([](TDrawingDocument& d) { d.UnBoundLine(); });
}

void lmMakeSelectedLinesPolyline(void)
{
    OnDrawing([](TDrawingDocument& d) { d.MakeSelectedLinesPolyline(); });
}

void lmClipSelBitmapToSelFigure(void)
{
    OnDrawing([](TDrawingDocument& d) { d.ClipSelBitmapToSelFigure(); });
}

int32_t lmGetSelectionHandles(LmFigure* handles, int32_t capacity)
{
    if (handles == nullptr || capacity <= 0)
        return 0;
    return PluginCall(0, [&](TDrawingDocument& d) {
        const std::vector<TFigurePtr> selected = SelectedFigures(d);
        const int32_t n = std::min<int32_t>(capacity, int32_t(selected.size()));
        for (int32_t i = 0; i < n; ++i)
            handles[i] = FigureResult(selected[std::size_t(i)].get());
        return n;
    });
}

LmFigure lmGetSelectionHandle(int32_t index)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        const std::vector<TFigurePtr> selected = SelectedFigures(d);
        return index < 0 || std::size_t(index) >= selected.size() ? LmFigure(0)
                                                                  : FigureResult(selected[std::size_t(index)].get());
    });
}

} // extern "C"
