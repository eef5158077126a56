// Snapping to grid, guides and near points, and picking guides up again.

#include "document/TLMDrawBox.h"

#include "document/TDragController.h"

#include <cmath>

namespace kredix {

// The three candidates of one axis; each starts at the snap distance with the input value.
struct TLMDrawBox::TAxisSnap {
    struct TCandidate {
        double Distance;
        double Value;
        // Takes value when it is strictly closer than the current candidate.
        void Offer(double input, double value)
        {
            const double d = std::abs(value - input);
            if (d < Distance) {
                Distance = d;
                Value = value;
            }
        }
    };
    TCandidate Grid, Guide, Near;

    TAxisSnap(double threshold, double input) : Grid{threshold, input}, Guide{threshold, input}, Near{threshold, input}
    {}

    // The guide when strictly closer than the grid, then the near point when strictly closer.
    double Result() const
    {
        const TCandidate& first = Guide.Distance < Grid.Distance ? Guide : Grid;
        return Near.Distance < first.Distance ? Near.Value : first.Value;
    }
};

void TLMDrawBox::SnapPoint(double& x, double& y)
{
    if (FToolKind == TToolKind::tkZoom)
        return;
    if (FToolKind == TToolKind::tkSelect && !TDragController::Instance().Dragging())
        return;
    DoSnap(x, y);
}

// The grid values i * step (i = 1 .. GridCount) compete in increasing order; only the nearest
// index and its neighbours can win, so they are the only ones offered.
void TLMDrawBox::SnapGridAxis(double v, double work, TAxisSnap& axis) const
{
    const long long n = GridCount(work, FGridStep);
    if (n < 1 || !std::isfinite(v))
        return;
    const double nearest = std::clamp(std::ceil(v / FGridStep - 0.5), 1.0, static_cast<double>(n));
    const auto i = static_cast<long long>(nearest);
    for (long long k = std::max(1LL, i - 1); k <= std::min(n, i + 1); ++k)
        axis.Grid.Offer(v, k * FGridStep);
}

void TLMDrawBox::DoSnap(double& x, double& y)
{
    const double threshold = kSnapDistancePx / ZoomFactor();
    TAxisSnap ax(threshold, x);
    TAxisSnap ay(threshold, y);
    if (FSnapToGrids) {
        SnapGridAxis(x, FWorkWidth, ax);
        SnapGridAxis(y, FWorkHeight, ay);
    }
    if (FSnapToGuides) {
        for (const TGuideLine& guide : FGuides) {
            if (guide.Kind == kGuideHorizontal)
                ay.Guide.Offer(y, guide.Position);
            else
                ax.Guide.Offer(x, guide.Position);
        }
    }
    if (FSnapToNearPoint) {
        double nx = x;
        double ny = y;
        if (FindNearPoint(nx, ny)) {
            ax.Near.Offer(x, nx);
            ay.Near.Offer(y, ny);
        }
    }
    x = ax.Result();
    y = ay.Result();
}

std::optional<double> TLMDrawBox::PickGuide(double x, double y)
{
    for (auto it = FGuides.begin(); it != FGuides.end(); ++it) {
        const bool horizontal = it->Kind == kGuideHorizontal;
        const double coord = horizontal ? y : x;
        if (!(it->Position - kGuidePickMM <= coord && coord <= it->Position + kGuidePickMM))
            continue;
        const double position = it->Position;
        FGuides.erase(it);
        PaintSurface();
        TDragController::Instance().BeginDrag(horizontal ? static_cast<QObject*>(HorzRuler()) : VertRuler());
        return position;
    }
    return std::nullopt;
}

} // namespace kredix
