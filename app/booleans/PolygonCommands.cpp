#include "app/booleans/PolygonCommands.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"
#include "model/figures/graph/TMathGraph.h"
#include "model/geometry/PathJoin.h"
#include "model/geometry/PolygonTexts.h"
#include "platform/system/TPromptService.h"

#include <algorithm>

namespace kdraw {

using namespace kredix;

namespace {

template <class... T>
bool IsOneOf(const TFigure& figure)
{
    return (... || (dynamic_cast<const T*>(&figure) != nullptr));
}

std::vector<TFigurePtr> SelectedInDrawingOrder(const TDrawingDocument& drawing)
{
    std::vector<TFigurePtr> selected;
    for (const TFigurePtr& figure : drawing.Figures())
        if (figure->GetSelected())
            selected.push_back(figure);
    return selected;
}

void Inform(const QString& text)
{
    Prompts().MessageDlg(text, TMsgDlgType::mtInformation, mbOKOnly);
}

// Points 1 to 4 as the flat number list the polygon is made from.
TDoublePointArr RectangleCorners(const TFigure& rectangle)
{
    std::vector<double> numbers;
    for (int i = 1; i <= 4; ++i) {
        const TDoublePoint p = rectangle.GetPoint(i);
        numbers.insert(numbers.end(), {p.X, p.Y});
    }
    return MakeFloatPointArray(numbers);
}

bool IsClosedPolyline(const TFigure& figure)
{
    const auto* polyline = dynamic_cast<const TPolyline*>(&figure);
    return polyline && polyline->IsClosed();
}

// --- Boolean operations --------------------------------------------------------------------------

TBooleanFigure BooleanKindOf(const TFigure& figure)
{
    if (IsOneOf<TFigureGrp>(figure))
        return TBooleanFigure::bfGroup;
    if (IsOneOf<TVertex, TArc, TCircle, TEllipse, TText, TADimLine, THDimLine, TVDimLine, TBMPObject, TRichText>(
            figure))
        return TBooleanFigure::bfNotAnOutline;
    return TBooleanFigure::bfPasses;
}

TDoublePointArr BooleanOutlineOf(const TFigure& figure)
{
    if (IsOneOf<TPolyline>(figure))
        return figure.GetPoints();
    if (IsOneOf<TRectangle>(figure))
        return RectangleCorners(figure);
    return {};
}

// The result polygons as closed red polylines with a white fill, selected, as one insert step.
void AddResults(TDrawingDocument& drawing, const TPolygonList& results)
{
    const TFigurePen pen{1, TPenStyle::psSolid, clRed};
    const TFigureBrush brush{TBrushStyle::bsSolid, clWhite};
    for (const TDoublePointArr& polygon : results)
        drawing.PolyLine(0, polygon, pen, TRowStyle::rsNone, brush, true, true);
}

// --- Join ----------------------------------------------------------------------------------------

bool RefusedByJoin(const TFigure& figure)
{
    return IsOneOf<TArc, TCircle, TVertex, TFigureGrp, TEllipse, TStar, TADimLine, THDimLine, TVDimLine, TWMFObject,
                   TBMPObject, TText, TMathGraph, TRichText>(figure);
}

TDoublePointArr JoinOutlineOf(const TFigure& figure)
{
    if (IsOneOf<TPolyline, TLine>(figure))
        return figure.GetPoints();
    if (IsOneOf<TRectangle>(figure))
        return RectangleCorners(figure);
    return {};
}

bool JoinIsClosed(const std::vector<TFigurePtr>& figures)
{
    const TFigure& base = *figures.back();
    return IsClosedPolyline(base) || IsOneOf<TRectangle>(base)
           || std::any_of(figures.begin(), figures.end() - 1, [](const TFigurePtr& f) { return IsClosedPolyline(*f); });
}

} // namespace

void UnionButtonClick(TDrawingDocument& drawing, QStringView senderName)
{
    if (const std::optional<TBooleanOperation> operation = BooleanOperationOfButton(senderName))
        CombineSelection(drawing, *operation);
}

void CombineSelection(TDrawingDocument& drawing, TBooleanOperation operation)
{
    const std::vector<TFigurePtr> selected = SelectedInDrawingOrder(drawing);
    std::vector<TBooleanFigure> kinds;
    for (const TFigurePtr& figure : selected)
        kinds.push_back(BooleanKindOf(*figure));
    if (const std::optional<QString> refusal = BooleanSelectionError(kinds)) {
        Inform(*refusal);
        return;
    }
    TPolygonList clips;
    for (auto it = selected.begin() + 1; it != selected.end(); ++it)
        clips.push_back(BooleanOutlineOf(**it));
    const TPolygonList results = CombinePolygons(operation, BooleanOutlineOf(*selected.front()), clips);
    const TUndoCommand command(drawing);
    drawing.DeSelectAll(0);
    AddResults(drawing, results);
    drawing.Refresh();
}

void CutJoinButtonClick(TDrawingDocument& drawing)
{
    const std::vector<TFigurePtr> selected = SelectedInDrawingOrder(drawing);
    if (std::any_of(selected.begin(), selected.end(), [](const TFigurePtr& f) { return RefusedByJoin(*f); })) {
        Inform(kredix::texts::JoinOutlinesOnly);
        return;
    }
    std::vector<TDoublePointArr> outlines;
    for (const TFigurePtr& figure : selected)
        outlines.push_back(JoinOutlineOf(*figure));
    const TJoinResult join = JoinOutlines(outlines);
    if (!join.Joined()) {
        Inform(join.Error);
        return;
    }
    const bool closed = JoinIsClosed(selected);
    const TUndoCommand command(drawing);
    drawing.RemoveSelection();
    const TFigurePen pen{0, TPenStyle::psSolid, clRed};
    const TFigureBrush brush{TBrushStyle::bsClear, 1};
    drawing.PolyLine(0, join.Path, pen, TRowStyle::rsNone, brush, closed, false);
    drawing.DeSelectAll(0);
    drawing.Refresh();
}

} // namespace kdraw
