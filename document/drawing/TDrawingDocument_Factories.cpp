// TDrawingDocument: the figure factories through which macros, plug-ins and the imports build
// figures from plain values, and snapping to figure points.

#include "document/drawing/TDrawingDocument.h"

#include "model/figures/TBlock.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TVertex.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace kredix {

namespace {

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

TLayer* TDrawingDocument::FactoryLayer(int layerIndex) const
{
    return GetLayer(IsLayerIndex(layerIndex) ? layerIndex : 0);
}

void TDrawingDocument::InsertFigures(std::span<const TFigurePtr> figures, TInsertOptions options)
{
    std::vector<TFigurePtr> inserted;
    inserted.reserve(figures.size());
    for (const TFigurePtr& figure : figures)
        if (figure)
            inserted.push_back(figure);
    if (inserted.empty())
        return;
    FFigures.insert(FFigures.end(), inserted.begin(), inserted.end());
    if (options.Select)
        for (const TFigurePtr& figure : inserted)
            figure->Select();
    if (options.RecordUndo && FRecordUndo)
        AddUndoAction(TInsertUndo{std::move(inserted)});
    if (options.RecordUndo)
        MarkChangedWithUndo();
    else
        SetModified(true);
    if (options.Announce && OnObjectInserted)
        OnObjectInserted();
}

std::int32_t TDrawingDocument::PlaceMadeFigure(const TFigurePtr& figure, bool select)
{
    InsertFigure(figure, {.Select = select});
    return static_cast<std::int32_t>(figure->GetHandle());
}

std::int32_t TDrawingDocument::Line(int layerIndex, TDoublePoint p1, TDoublePoint p2, const TFigurePen& pen,
                                    std::optional<TRowStyle> rowStyle, bool select)
{
    if (!FinitePoint(p1) || !FinitePoint(p2))
        return kNoFigure;
    return PlaceMadeFigure(TLine::Create(FactoryLayer(layerIndex), this, 1, p1, p2, pen, rowStyle), select);
}

std::int32_t TDrawingDocument::Vertex(int layerIndex, TDoublePoint p, bool select)
{
    if (!FinitePoint(p))
        return kNoFigure;
    return PlaceMadeFigure(TVertex::Create(FactoryLayer(layerIndex), this, 1, p), select);
}

std::int32_t TDrawingDocument::PolyLine(int layerIndex, const TDoublePointArr& points, const TFigurePen& pen,
                                        std::optional<TRowStyle> rowStyle, const TFigureBrush& brush, bool closed,
                                        bool select)
{
    if (points.size() < 2 || !FinitePoints(points))
        return kNoFigure;
    return PlaceMadeFigure(TPolyline::Create(FactoryLayer(layerIndex), this, 1, points, pen, brush, rowStyle, closed),
                           select);
}

std::int32_t TDrawingDocument::Polygon(int layerIndex, const TDoublePointArr& points, const TFigurePen& pen,
                                       const TFigureBrush& brush, bool select)
{
    return PolyLine(layerIndex, points, pen, TRowStyle::rsNone, brush, true, select);
}

std::int32_t TDrawingDocument::Ellipse3P(int layerIndex, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3,
                                         const TFigurePen& pen, const TFigureBrush& brush, bool select)
{
    if (!FinitePoint(p1) || !FinitePoint(p2) || !FinitePoint(p3))
        return kNoFigure;
    return PlaceMadeFigure(TEllipse::CreateFromPoints(FactoryLayer(layerIndex), this, 1, p1, p2, p3, pen, brush),
                           select);
}

std::int32_t TDrawingDocument::Ellipse(int layerIndex, TDoublePoint centre, double rx, double ry, double angle,
                                       const TFigurePen& pen, const TFigureBrush& brush, bool select)
{
    if (!FinitePoint(centre) || !AllFinite({rx, ry, angle}))
        return kNoFigure;
    return PlaceMadeFigure(TEllipse::Create(FactoryLayer(layerIndex), this, 1, centre, rx, ry, angle, pen, brush),
                           select);
}

std::int32_t TDrawingDocument::Circle(int layerIndex, TDoublePoint centre, double radius, const TFigurePen& pen,
                                      const TFigureBrush& brush, bool select)
{
    if (!FinitePoint(centre) || !std::isfinite(radius))
        return kNoFigure;
    return PlaceMadeFigure(TCircle::Create(FactoryLayer(layerIndex), this, 1, centre, radius, pen, brush), select);
}

std::int32_t TDrawingDocument::Arc(int layerIndex, TDoublePoint centre, double radius, double startAngle,
                                   double endAngle, const TFigurePen& pen, const TFigureBrush& brush, TArcKind arcKind,
                                   bool select)
{
    if (!FinitePoint(centre) || !AllFinite({radius, startAngle, endAngle}))
        return kNoFigure;
    return PlaceMadeFigure(
        TArc::Create(FactoryLayer(layerIndex), this, 1, centre, radius, startAngle, endAngle, pen, brush, arcKind),
        select);
}

std::int32_t TDrawingDocument::Rectangle(int layerIndex, TDoublePoint p1, TDoublePoint p2, const TFigurePen& pen,
                                         const TFigureBrush& brush, bool select)
{
    if (!FinitePoint(p1) || !FinitePoint(p2))
        return kNoFigure;
    return PlaceMadeFigure(TRectangle::Create(FactoryLayer(layerIndex), this, 1, p1, p2, pen, brush), select);
}

std::int32_t TDrawingDocument::InsertBitmap(int layerIndex, TDoublePoint p, const QString& fileName, bool transparent,
                                            bool select)
{
    if (!FinitePoint(p))
        return kNoFigure;
    std::unique_ptr<TBMPObject> picture = TBMPObject::Create(fileName, p.X, p.Y, FactoryLayer(layerIndex), 1, this);
    picture->SetTransparent(transparent);
    const std::int32_t handle = PlaceMadeFigure(std::move(picture), select);
    Refresh();
    return handle;
}

std::int32_t TDrawingDocument::TextOut(int layerIndex, TDoublePoint p, double angle, double height, double ratio,
                                       const QString& text, const QString& fontName, int charset, TColor color,
                                       bool select)
{
    if (!FinitePoint(p) || !AllFinite({angle, height, ratio}))
        return kNoFigure;
    std::unique_ptr<TText> figure =
        TText::Create(text, p.X, p.Y, height, ratio, fontName, charset, color, FactoryLayer(layerIndex), 1, this);
    figure->SetAngle2(angle);
    figure->UpdateBox();
    return PlaceMadeFigure(std::move(figure), select);
}

std::int32_t TDrawingDocument::InsertWMF(int layerIndex, TDoublePoint p, const QString& fileName, bool select)
{
    if (!FinitePoint(p))
        return kNoFigure;
    const std::int32_t handle =
        PlaceMadeFigure(TWMFObject::Create(fileName, p.X, p.Y, FactoryLayer(layerIndex), 1, this), select);
    Refresh();
    return handle;
}

int TDrawingDocument::CountBlock(const QString& name) const
{
    int count = 0;
    for (const TFigurePtr& figure : FFigures) {
        if (const auto* block = dynamic_cast<const TBlock*>(figure.get()))
            count += block->GetBlockName() == name ? 1 : 0;
        else if (const auto* group = dynamic_cast<const TFigureGrp*>(figure.get()))
            count += group->CountBlocks(name);
    }
    return count;
}

// --- Snapping ----------------------------------------------------------------------------------------

bool TDrawingDocument::SnapToFigurePoints(const TFigure& figure, double& x, double& y) const
{
    for (const TDoublePoint& p : figure.GetPoints())
        if (std::fabs(p.X - x) <= kSnapDistance && std::fabs(p.Y - y) <= kSnapDistance) {
            x = p.X;
            y = p.Y;
            return true;
        }
    return false;
}

bool TDrawingDocument::FindNearPoint(double& x, double& y)
{
    const std::vector<TFigurePtr> figures = FFigures;
    for (const TFigurePtr& figure : figures) {
        const TDoubleRect box = figure->GetBoundsRect();
        const bool near = x >= box.Left - kSnapDistance && x <= box.Right + kSnapDistance
                          && y >= box.Top - kSnapDistance && y <= box.Bottom + kSnapDistance;
        if (!near)
            continue;
        if (SnapToFigurePoints(*figure, x, y))
            return true;
        if (OnSnapToFigure && OnSnapToFigure(*figure, x, y))
            return true;
    }
    return false;
}

} // namespace kredix
