#include "document/export/TPictureGeometry.h"

#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

bool IsPositiveSize(double value)
{
    return std::isfinite(value) && value > 0.0;
}

bool IsPositivePage(const TPageFrame& page)
{
    return IsPositiveSize(page.WorkWidth) && IsPositiveSize(page.WorkHeight);
}

// A pixel count as a whole number, or -1 when it is not finite or beyond any picture.
std::int64_t PixelCount(double value)
{
    const double whole = RoundHalfEvenWhole(value);
    if (!std::isfinite(whole) || whole < 0.0 || whole > double(kMaxExportPixels))
        return -1;
    return static_cast<std::int64_t>(whole);
}

} // namespace

bool FitsPixelBudget(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxExportPixels && height <= kMaxExportPixels / width;
}

std::optional<QSize> PageImageSize(const TPageFrame& page, double zoom)
{
    if (!IsPositivePage(page) || !IsPositiveSize(zoom))
        return std::nullopt;
    std::int64_t width = PixelCount(page.WorkWidth * zoom);
    std::int64_t height = PixelCount(page.WorkHeight * zoom);
    if (width < 0 || height < 0)
        return std::nullopt;
    width = std::max<std::int64_t>(width, 1);
    height = std::max<std::int64_t>(height, 1);
    if (!FitsPixelBudget(width, height))
        return std::nullopt;
    return QSize(int(width), int(height));
}

std::optional<TSelectionPicture> SelectionPicture(const TPageFrame& page, const TDoubleRect& box)
{
    const double minX = std::min(box.Left, box.Right), maxX = std::max(box.Left, box.Right);
    const double minY = std::min(box.Top, box.Bottom), maxY = std::max(box.Top, box.Bottom);
    const std::int64_t width = PixelCount(kExportZoom * (maxX - minX));
    const std::int64_t height = PixelCount(kExportZoom * (maxY - minY));
    if (width < 0 || height < 0 || !FitsPixelBudget(width + 1, height + 1))
        return std::nullopt;
    const double x0 = page.HorizontalZero == 0 ? minX : page.WorkWidth - maxX;
    const double y0 = page.VerticalZero == 0 ? page.WorkHeight - maxY : minY;
    return TSelectionPicture{QSize(int(width + 1), int(height + 1)), -RoundHalfEven(kExportZoom * x0),
                             -RoundHalfEven(kExportZoom * y0)};
}

std::optional<double> ThumbnailZoom(const TPageFrame& page)
{
    if (!IsPositivePage(page))
        return std::nullopt;
    return std::min(kThumbnailWidth / page.WorkWidth, kThumbnailHeight / page.WorkHeight);
}

} // namespace kredix
