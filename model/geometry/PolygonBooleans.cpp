#include "model/geometry/PolygonBooleans.h"

#include "model/geometry/PolygonTexts.h"
#include "platform/system/TRounding.h"

#include <polyclipping/clipper.hpp>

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

ClipperLib::PolyFillType FillTypeOf(TBooleanOperation operation)
{
    return operation == TBooleanOperation::boUnion ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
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

    ClipperLib::Clipper clipper;
    clipper.ReverseSolution(false);
    clipper.AddPath(subjectPath, ClipperLib::ptSubject, true);
    clipper.AddPaths(clipPaths, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    const ClipperLib::PolyFillType fill = FillTypeOf(operation);
    if (!clipper.Execute(ClipTypeOf(operation), solution, fill, fill))
        return {};
    TPolygonList result;
    result.reserve(solution.size());
    for (const ClipperLib::Path& path : solution)
        result.push_back(FromGrid(path));
    return result;
}

} // namespace kredix
