#include "app/export/TExportSettings.h"

namespace kdraw {

int TExportSettings::TakeSegmentCount()
{
    if (FSegmentCount == 0)
        FSegmentCount = kDefaultSegmentCount;
    return FSegmentCount;
}

double TExportSettings::TakeArcStep()
{
    if (FArcStep == 0.0)
        FArcStep = kDefaultArcStep;
    return FArcStep;
}

bool TExportSettings::SetSegmentCount(int count)
{
    if (count < 1 || count > kMaxSegmentCount)
        return false;
    FSegmentCount = count;
    return true;
}

bool TExportSettings::SetArcStep(double step)
{
    // Written so that NaN fails too.
    if (!(step >= kMinArcStep && step <= kMaxArcStep))
        return false;
    FArcStep = step;
    return true;
}

bool TExportSettings::SetDrillPen(int pen)
{
    if (pen < kMinDrillPen || pen > kMaxDrillPen)
        return false;
    FDrillPen = pen;
    return true;
}

} // namespace kdraw
