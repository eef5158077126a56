#include "document/export/TExportMapping.h"

#include <algorithm>
#include <cmath>

namespace kredix {

void TExportMapping::Flip(double& x, double& y) const
{
    if (FPage.VerticalZero == 0)
        y = FPage.WorkHeight - y;
    if (FPage.HorizontalZero != 0)
        x = FPage.WorkWidth - x;
}

void TExportMapping::PageToExport(double& x, double& y) const
{
    Flip(x, y);
    x *= FState.ExportZoom;
    y *= FState.ExportZoom;
}

void TExportMapping::PageToOffsetExport(double& x, double& y) const
{
    Flip(x, y);
    x = x * FState.OffsetZoom + FState.ExportOffsetX;
    y = y * FState.OffsetZoom + FState.ExportOffsetY;
}

void TExportMapping::PageToTile(double& x, double& y) const
{
    Flip(x, y);
    x = (x - FState.TileOriginX) * FState.ExportZoom;
    y = (y - FState.TileOriginY) * FState.ExportZoom;
}

void TExportMapping::PageToBackdrop(double& x, double& y) const
{
    const TDoubleRect& box = FState.BackdropRect;
    const double minX = std::min(box.Left, box.Right);
    const double minY = std::min(box.Top, box.Bottom);
    x -= minX;
    y -= minY;
    if (FPage.VerticalZero == 0)
        y = std::abs(box.Bottom - box.Top) - y;
    if (FPage.HorizontalZero != 0)
        x = std::abs(box.Right - box.Left) - x;
    x *= FState.BackdropZoom;
    y *= FState.BackdropZoom;
}

TDrawConverters TExportMapping::Make(void (TExportMapping::*point)(double&, double&) const,
                                     void (TExportMapping::*length)(double&) const) const
{
    const TExportMapping copy = *this;
    return {
        [copy, point](double& x, double& y) { (copy.*point)(x, y); },
        [copy, length](double& v) { (copy.*length)(v); },
        [](double& x, double& y) { NoConvert(x, y); },
        [](double& v) { NoConvert(v); },
    };
}

TDrawConverters TExportMapping::ExportConverters() const
{
    return Make(&TExportMapping::PageToExport, &TExportMapping::MMToExport);
}

TDrawConverters TExportMapping::OffsetConverters() const
{
    return Make(&TExportMapping::PageToOffsetExport, &TExportMapping::MMToOffsetExport);
}

TDrawConverters TExportMapping::TileConverters() const
{
    return Make(&TExportMapping::PageToTile, &TExportMapping::MMToExport);
}

TDrawConverters TExportMapping::BackdropConverters() const
{
    return Make(&TExportMapping::PageToBackdrop, &TExportMapping::MMToBackdrop);
}

} // namespace kredix
