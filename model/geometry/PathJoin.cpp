#include "model/geometry/PathJoin.h"

#include "model/geometry/PolygonTexts.h"

#include <limits>
#include <vector>

namespace kredix {

namespace {

struct TNearestPair {
    std::size_t I = 0;
    std::size_t J = 0;
};

// The nearest pair by squared distance, searched from infinity so that some pair is always
// found for two lists with points.
TNearestPair NearestPair(const TDoublePointArr& p, const TDoublePointArr& q)
{
    TNearestPair best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j) {
            const double dx = p[i].X - q[j].X;
            const double dy = p[i].Y - q[j].Y;
            const double distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {i, j};
            }
        }
    }
    return best;
}

TDoublePointArr Splice(const TDoublePointArr& p, const TDoublePointArr& q)
{
    const auto [i, j] = NearestPair(p, q);
    TDoublePointArr path;
    path.reserve(p.size() + q.size() + 2);
    path.insert(path.end(), p.begin(), p.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    path.insert(path.end(), q.begin() + static_cast<std::ptrdiff_t>(j), q.end());
    path.insert(path.end(), q.begin(), q.begin() + static_cast<std::ptrdiff_t>(j));
    path.push_back(q[j]);
    path.insert(path.end(), p.begin() + static_cast<std::ptrdiff_t>(i), p.end());
    return path;
}

} // namespace

TJoinResult JoinOutlines(std::span<const TDoublePointArr> outlines)
{
    std::vector<const TDoublePointArr*> withPoints;
    for (const TDoublePointArr& outline : outlines)
        if (!outline.empty())
            withPoints.push_back(&outline);
    if (withPoints.size() < 2)
        return {{}, texts::JoinOutlinesOnly};
    TDoublePointArr path = *withPoints.back();
    for (auto it = withPoints.rbegin() + 1; it != withPoints.rend(); ++it)
        path = Splice(path, **it);
    return {std::move(path), {}};
}

} // namespace kredix
