#include "app/export/TExportWalker.h"

#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TVertex.h"

#include <algorithm>
#include <array>

namespace kdraw {

using namespace kredix;

namespace {

constexpr std::array<QStringView, 7> kHpglSkipped = {u"TADimLine",  u"THDimLine", u"TVDimLine", u"TBlock",
                                                     u"TBMPObject", u"TText",     u"TRichText"};
constexpr std::array<QStringView, 6> kEssiDxfSkipped = {u"TADimLine",  u"THDimLine", u"TVDimLine",
                                                        u"TBMPObject", u"TText",     u"TRichText"};
constexpr std::array<QStringView, 10> kJobSkipped = {u"TADimLine",  u"THDimLine", u"TVDimLine",  u"TBMPObject",
                                                     u"TText",      u"TRichText", u"TFigureGrp", u"TStar",
                                                     u"TWMFObject", u"TMathGraph"};

// The class tests in the order they are made; the first that matches decides. Each is a test
// for the class or a descendant of it.
template <class T>
bool Is(const TFigure& figure)
{
    return dynamic_cast<const T*>(&figure) != nullptr;
}

std::optional<TExportShape> RecognisedShape(const TFigure& figure, bool writesVertices)
{
    if (writesVertices && Is<TVertex>(figure))
        return TExportShape::esVertex;
    if (Is<TArc>(figure))
        return TExportShape::esArc;
    if (Is<TCircle>(figure))
        return TExportShape::esCircle;
    if (Is<TEllipse>(figure))
        return TExportShape::esEllipse;
    if (Is<TPolyline>(figure))
        return TExportShape::esPolyline;
    if (Is<TRectangle>(figure))
        return TExportShape::esRectangle;
    if (Is<TLine>(figure))
        return TExportShape::esLine;
    return std::nullopt;
}

bool IsSkipped(const TFigure& figure, const TExportPolicy& policy)
{
    return std::any_of(policy.SkippedClasses.begin(), policy.SkippedClasses.end(),
                       [&](QStringView name) { return IsOfClass(figure, name); });
}

} // namespace

const TExportPolicy& HpglPolicy()
{
    static const TExportPolicy policy{true, kHpglSkipped, true};
    return policy;
}

const TExportPolicy& EssiPolicy()
{
    static const TExportPolicy policy{false, kEssiDxfSkipped, false};
    return policy;
}

const TExportPolicy& DxfPolicy()
{
    static const TExportPolicy policy{false, kEssiDxfSkipped, true};
    return policy;
}

const TExportPolicy& PlotterJobPolicy()
{
    static const TExportPolicy policy{false, kJobSkipped, true};
    return policy;
}

bool IsOfClass(const TFigure& figure, QStringView className)
{
    return figure.GetClass().InheritsFrom(className);
}

std::optional<TExportShape> ExportShapeOf(const TFigure& figure, const TExportPolicy& policy)
{
    if (!figure.GetSelected() || IsSkipped(figure, policy))
        return std::nullopt;
    return RecognisedShape(figure, policy.WritesVertices).value_or(TExportShape::esOther);
}

bool HasExported(TFigureList figures, const TExportPolicy& policy)
{
    return std::any_of(figures.begin(), figures.end(),
                       [&](const TFigure* figure) { return figure && ExportShapeOf(*figure, policy); });
}

TDoubleRect SelectionBounds(TFigureList figures)
{
    std::optional<TDoubleRect> bounds;
    for (const TFigure* figure : figures) {
        if (!figure || !figure->GetSelected())
            continue;
        const TDoubleRect box = figure->GetBoundsRect();
        if (!bounds) {
            bounds = box;
            continue;
        }
        bounds->Left = std::min(bounds->Left, box.Left);
        bounds->Top = std::min(bounds->Top, box.Top);
        bounds->Right = std::max(bounds->Right, box.Right);
        bounds->Bottom = std::max(bounds->Bottom, box.Bottom);
    }
    return bounds.value_or(TDoubleRect{});
}

} // namespace kdraw
