#include "model/geometry/PolygonBooleans.h"

#include "model/geometry/PolygonTexts.h"
#include "platform/system/TRounding.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

struct TButtonOperation {
    const char* Name;
    TBooleanOperation Operation;
};

constexpr TButtonOperation kButtons[] = {
    {"UnionButton", TBooleanOperation::boUnion},
    {"IntersectButton", TBooleanOperation::boIntersection},
    {"DifferenceButton", TBooleanOperation::boDifference},
    {"XORButton", TBooleanOperation::boXor},
};

ClipperLib::cInt ToGrid(double millimetres)
{
    if (!std::isfinite(millimetres) || std::abs(millimetres) > kMaxBooleanCoordinate)
        throw EPolygonCoordinates();
    return RoundHalfEven(millimetres * kGridUnitsPerMM);
}

ClipperLib::Path ToGrid(const TDoublePointArr& polygon)
{
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const TDoublePoint& p : polygon)
        path.emplace_back(ToGrid(p.X), ToGrid(p.Y));
    return path;
}

TDoublePointArr FromGrid(const ClipperLib::Path& path)
{
    TDoublePointArr polygon;
    polygon.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        polygon.push_back({p.X / kGridUnitsPerMM, p.Y / kGridUnitsPerMM});
    return polygon;
}

ClipperLib::ClipType ClipTypeOf(TBooleanOperation operation)
{
    switch (operation) {
    case TBooleanOperation::boUnion: return ClipperLib::ctUnion;
    case TBooleanOperation::boIntersection: return ClipperLib::ctIntersection;
    case TBooleanOperation::boDifference: return ClipperLib::ctDifference;
    case TBooleanOperation::boXor: return ClipperLib::ctXor;
    }
    return ClipperLib::ctUnion;
}

ClipperLib::Paths Execute(ClipperLib::ClipType type, const ClipperLib::Paths& subject, const ClipperLib::Paths& clip,
                          ClipperLib::PolyFillType fill)
{
    ClipperLib::Clipper clipper;
    clipper.ReverseSolution(false);
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    if (!clipper.Execute(type, solution, fill, fill))
        return {};
    return solution;
}

// --- Union ---------------------------------------------------------------------------------------

// Of an outline that lies inside another, at most this share of its area may stick out of it:
// the straight pieces of a curved hole and of the curve around it can cross where a letter's
// stroke is thin.
constexpr double kNestingSlack = 1e-3;

// The area one outline encloses by itself (non-zero over its own turns), its box and its size.
struct TOutlineArea {
    ClipperLib::Paths Paths;
    ClipperLib::IntRect Box{};
    double Area = 0.0;
};

double NetArea(const ClipperLib::Paths& paths)
{
    double area = 0.0;
    for (const ClipperLib::Path& path : paths)
        area += ClipperLib::Area(path);
    return area;
}

ClipperLib::IntRect BoxOf(const ClipperLib::Paths& paths)
{
    ClipperLib::IntRect box{paths.front().front().X, paths.front().front().Y, paths.front().front().X,
                            paths.front().front().Y};
    for (const ClipperLib::Path& path : paths)
        for (const ClipperLib::IntPoint& p : path) {
            box.left = std::min(box.left, p.X);
            box.top = std::min(box.top, p.Y);
            box.right = std::max(box.right, p.X);
            box.bottom = std::max(box.bottom, p.Y);
        }
    return box;
}

// The areas of the outlines that enclose any, the largest first (equal ones in their order).
std::vector<TOutlineArea> AreasLargestFirst(const ClipperLib::Paths& outlines)
{
    std::vector<TOutlineArea> areas;
    for (const ClipperLib::Path& outline : outlines) {
        TOutlineArea area;
        ClipperLib::SimplifyPolygon(outline, area.Paths, ClipperLib::pftNonZero);
        area.Area = area.Paths.empty() ? 0.0 : NetArea(area.Paths);
        if (area.Area <= 0.0)
            continue;
        area.Box = BoxOf(area.Paths);
        areas.push_back(std::move(area));
    }
    std::stable_sort(areas.begin(), areas.end(),
                     [](const TOutlineArea& a, const TOutlineArea& b) { return a.Area > b.Area; });
    return areas;
}

bool BoxInside(const ClipperLib::IntRect& inner, const ClipperLib::IntRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

bool LiesInside(const TOutlineArea& inner, const TOutlineArea& outer)
{
    if (!BoxInside(inner.Box, outer.Box))
        return false;
    const ClipperLib::Paths outside =
        Execute(ClipperLib::ctDifference, inner.Paths, outer.Paths, ClipperLib::pftNonZero);
    return NetArea(outside) <= inner.Area * kNestingSlack;
}

// How the outlines nest: for each, the outline it is a hole (or an island) of, or none. A copy of
// an outline takes no part, so that a letter pasted twice keeps its holes.
struct TNesting {
    static constexpr int kNone = -1;
    static constexpr int kCopy = -2;
    std::vector<int> Parent;
    std::vector<int> Depth;
};

bool BoxesOverlap(const ClipperLib::IntRect& a, const ClipperLib::IntRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the smaller outline shares more than a sliver of area with the other.
bool Overlaps(const TOutlineArea& smaller, const TOutlineArea& other)
{
    if (!BoxesOverlap(smaller.Box, other.Box))
        return false;
    const ClipperLib::Paths common =
        Execute(ClipperLib::ctIntersection, smaller.Paths, other.Paths, ClipperLib::pftNonZero);
    return NetArea(common) > smaller.Area * kNestingSlack;
}

// Whether outline i overlaps an outline already placed inside outline j. The holes of one
// outline never overlap (a letter's counters do not), nor do the islands of one hole.
bool OverlapsAChildOf(const std::vector<TOutlineArea>& areas, const TNesting& nesting, std::size_t i, int j)
{
    for (std::size_t k = 0; k < i; ++k)
        if (nesting.Parent[k] == j && Overlaps(areas[i], areas[k]))
            return true;
    return false;
}

// The outlines come largest first, so whatever an outline may lie inside is placed before it.
// Each goes inside the smallest outline that holds it and none of whose holes it overlaps: of
// two overlapping rings each hole finds the ring it belongs to. An outline that overlaps a hole
// of every outline holding it is no hole but of the kind of the smallest one: a bar across a
// ring's hole is a shape that fills the part of the hole it covers.
TNesting NestingOf(const std::vector<TOutlineArea>& areas)
{
    TNesting nesting;
    nesting.Parent.assign(areas.size(), TNesting::kNone);
    nesting.Depth.assign(areas.size(), 0);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        int smallestHolder = TNesting::kNone;
        bool placed = false;
        for (std::size_t j = i; j-- > 0 && !placed;) {
            if (nesting.Parent[j] == TNesting::kCopy || !LiesInside(areas[i], areas[j]))
                continue;
            if (LiesInside(areas[j], areas[i])) {
                nesting.Parent[i] = TNesting::kCopy;
                placed = true;
            } else if (!OverlapsAChildOf(areas, nesting, i, int(j))) {
                nesting.Parent[i] = int(j);
                nesting.Depth[i] = nesting.Depth[j] + 1;
                placed = true;
            } else if (smallestHolder == TNesting::kNone) {
                smallestHolder = int(j);
            }
        }
        if (!placed && smallestHolder != TNesting::kNone) {
            nesting.Parent[i] = nesting.Parent[smallestHolder];
            nesting.Depth[i] = nesting.Depth[smallestHolder];
        }
    }
    return nesting;
}

// Each outline counts with the sign of its nesting depth: one at an even depth (a shape, an
// island in a hole too) adds the area it encloses, one at an odd depth (a hole) takes it away,
// and the union fills where the sum is positive. So every shape counts once, whichever outline
// a hole was found inside: a hole that two overlapping letters share stays open, and the part
// of one letter's hole that another letter's stroke covers is filled.
ClipperLib::Paths UniteOutlines(const ClipperLib::Paths& outlines)
{
    const std::vector<TOutlineArea> areas = AreasLargestFirst(outlines);
    const TNesting nesting = NestingOf(areas);
    ClipperLib::Paths signedOutlines;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (nesting.Parent[i] == TNesting::kCopy)
            continue;
        for (ClipperLib::Path path : areas[i].Paths) {
            if (nesting.Depth[i] % 2 != 0)
                ClipperLib::ReversePath(path);
            signedOutlines.push_back(std::move(path));
        }
    }
    return Execute(ClipperLib::ctUnion, signedOutlines, {}, ClipperLib::pftPositive);
}

} // namespace

EPolygonCoordinates::EPolygonCoordinates() : Exception(texts::BooleanCoordinateRange) {}

std::optional<TBooleanOperation> BooleanOperationOfButton(QStringView buttonName)
{
    for (const TButtonOperation& button : kButtons)
        if (buttonName == QLatin1String(button.Name))
            return button.Operation;
    return std::nullopt;
}

std::optional<QString> BooleanSelectionError(std::span<const TBooleanFigure> figures)
{
    if (figures.size() < 2)
        return texts::BooleanNeedsTwo;
    for (const TBooleanFigure figure : figures) {
        if (figure == TBooleanFigure::bfNotAnOutline)
            return texts::BooleanOutlinesOnly;
        if (figure == TBooleanFigure::bfGroup)
            return texts::BooleanNoGroups;
    }
    return std::nullopt;
}

TDoublePointArr MakeFloatPointArray(std::span<const double> numbers)
{
    TDoublePointArr polygon;
    polygon.reserve(numbers.size() / 2);
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        polygon.push_back({numbers[i], numbers[i + 1]});
    return polygon;
}

// Every coordinate is checked before the library sees any; paths it refuses (too few points)
// simply take no part.
TPolygonList CombinePolygons(TBooleanOperation operation, const TDoublePointArr& subject, const TPolygonList& clips)
{
    const ClipperLib::Path subjectPath = ToGrid(subject);
    ClipperLib::Paths clipPaths;
    clipPaths.reserve(clips.size());
    for (const TDoublePointArr& clip : clips)
        clipPaths.push_back(ToGrid(clip));

    ClipperLib::Paths solution;
    if (operation == TBooleanOperation::boUnion) {
        clipPaths.insert(clipPaths.begin(), subjectPath);
        solution = UniteOutlines(clipPaths);
    } else {
        solution = Execute(ClipTypeOf(operation), {subjectPath}, clipPaths, ClipperLib::pftEvenOdd);
    }
    TPolygonList result;
    result.reserve(solution.size());
    for (const ClipperLib::Path& path : solution)
        result.push_back(FromGrid(path));
    return result;
}

} // namespace kredix
