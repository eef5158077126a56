#include "model/geometry/ArrayBounds.h"

#include "model/geometry/Geometry.h"
#include "platform/system/TPromptService.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

// Positions one array of figureCount figures may have in all: the copies of the others stay
// within kMaxArrayCopies.
long long MaxPositions(long long figureCount)
{
    return kMaxArrayCopies / std::max(figureCount, 1LL) + 1;
}

} // namespace

TPolarArrayPlan PlanPolarArray(double radians, long long figureCount)
{
    TPolarArrayPlan plan;
    if (radians == 0.0 || !std::isfinite(radians)) {
        plan.Refused = true;
        return plan;
    }
    const double wanted = std::max(1.0, std::trunc(kTwoPi / std::fabs(radians)));
    const long long limit = std::min<long long>(kMaxArrayCount, MaxPositions(figureCount));
    plan.Cut = wanted > static_cast<double>(limit);
    plan.Positions = static_cast<int>(plan.Cut ? limit : static_cast<long long>(wanted));
    plan.Step = (radians > 0 ? kTwoPi : -kTwoPi) / plan.Positions;
    return plan;
}

TRectArrayPlan PlanRectArray(int columns, int rows, long long figureCount)
{
    TRectArrayPlan plan;
    const long long wantedColumns = std::max(columns, 0);
    const long long wantedRows = std::max(rows, 0);
    const long long positions = MaxPositions(figureCount);
    long long c = std::min<long long>(wantedColumns, kMaxArrayCount);
    long long r = std::min<long long>(wantedRows, kMaxArrayCount);
    if (c > positions) {
        c = positions;
        r = std::min(r, 1LL);
    } else if (c > 0 && c * r > positions) {
        r = positions / c;
    }
    plan.Columns = static_cast<int>(c);
    plan.Rows = static_cast<int>(r);
    plan.Cut = c * r < wantedColumns * wantedRows;
    return plan;
}

void ReportArrayPlan(bool cut, bool refused, long long copies)
{
    if (refused)
        Prompts().MessageDlg(texts::kArrayAngleRefused, TMsgDlgType::mtWarning, mbOKOnly);
    else if (cut)
        Prompts().MessageDlg(texts::kArrayCopiesCut.arg(copies), TMsgDlgType::mtWarning, mbOKOnly);
}

} // namespace kredix
