#pragma once
// The export walker: which figures of a drawing an export writes, in which order, and as which
// shape. The HPGL, ESSI and DXF exports and the plotter job all act on the selected figures only,
// skip some classes entirely (each export its own list; a class counts with its descendants) and
// recognise the rest by a fixed series of class tests. A selected figure of no recognised class
// (a star, a metafile, a group that was kept) is still visited, as esOther, because some exports
// write a line for it.
//
// The walker reads a plain list of figures in drawing order (bottom first); it never changes a
// figure and keeps nothing. Dissolving groups and selecting everything first are the commands'
// business (ExportCommands.h).

#include "model/figures/TFigure.h"
#include "model/geometry/TDoublePoint.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

namespace kdraw {

// The figures of a drawing, in drawing order.
using TFigureList = std::span<const kredix::TFigure* const>;

enum class TExportShape : std::uint8_t {
    esVertex,
    esArc,
    esCircle,
    esEllipse,
    esPolyline,
    esRectangle, // a four-corner box and the box classes derived from it
    esLine,
    esOther, // selected, not skipped, of no class above
};

// What distinguishes one export's walk.
struct TExportPolicy {
    // The topmost figure first (HPGL) rather than the bottom one.
    bool TopmostFirst = false;
    // Classes skipped with their descendants, by class name.
    std::span<const QStringView> SkippedClasses;
    // Whether points are recognised; otherwise they are esOther.
    bool WritesVertices = true;
};

// The policies of the exports.
const TExportPolicy& HpglPolicy();
const TExportPolicy& EssiPolicy();
const TExportPolicy& DxfPolicy();
const TExportPolicy& PlotterJobPolicy();

// True when the figure's class is `className` or derives from it.
bool IsOfClass(const kredix::TFigure& figure, QStringView className);

// The shape the export writes the figure as; nothing for a figure that is not selected or whose
// class the policy skips.
std::optional<TExportShape> ExportShapeOf(const kredix::TFigure& figure, const TExportPolicy& policy);

// Calls visit(figure, shape) for each figure the export writes, in the export's order.
template <class Visit>
void ForEachExported(TFigureList figures, const TExportPolicy& policy, Visit&& visit)
{
    const std::size_t count = figures.size();
    for (std::size_t i = 0; i < count; ++i) {
        const kredix::TFigure* figure = figures[policy.TopmostFirst ? count - 1 - i : i];
        if (!figure)
            continue;
        if (const std::optional<TExportShape> shape = ExportShapeOf(*figure, policy))
            visit(*figure, *shape);
    }
}

// True when the export writes at least one of the figures.
bool HasExported(TFigureList figures, const TExportPolicy& policy);

// The bounds of the selected figures, whatever their class, as smallest and largest X and Y
// (Left, Top = smallest X, Y; Right, Bottom = largest); all zero when none is selected.
kredix::TDoubleRect SelectionBounds(TFigureList figures);

} // namespace kdraw
