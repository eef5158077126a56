#pragma once
// The sizes and offsets of the pictures a drawing exports, as pure functions of the page and the
// selection's box: whole-page pictures at 4 pixels per millimetre, selection pictures whose
// top-left corner (as the view shows it) lands on pixel (0, 0), and the thumbnail that fits into
// 85 x 100 pixels. Every pixel count is rounded, halves to the even neighbour.
//
// Sizes are checked before anything is allocated: a page or box that is not a positive finite
// size gives no picture, and a picture above kMaxExportPixels is refused.

#include "document/drawing/TDrawingTypes.h"
#include "model/geometry/TDoublePoint.h"

#include <QSize>

#include <cstdint>
#include <optional>

namespace kredix {

// Pixels per millimetre of every page and selection picture.
inline constexpr double kExportZoom = 4.0;
// The box a thumbnail fits into.
inline constexpr double kThumbnailWidth = 85.0;
inline constexpr double kThumbnailHeight = 100.0;
// The most pixels one exported picture may have (a 32-bit image of 512 MiB).
inline constexpr std::int64_t kMaxExportPixels = std::int64_t(1) << 27;

// The page at zoom pixels per millimetre (at least 1 pixel each way), or nothing for a page that is
// not a positive size or a picture above kMaxExportPixels.
std::optional<QSize> PageImageSize(const TPageFrame& page, double zoom);

// The picture of the selection whose box (millimetres; MinX, MaxY, MaxX, MinY as Left, Top,
// Right, Bottom) is given: its size, one pixel more than the rounded box each way, and the pixel
// offsets that put the box's corner nearest the view's top-left at pixel (0, 0).
struct TSelectionPicture {
    QSize Size;
    int OffsetX = 0;
    int OffsetY = 0;
};
std::optional<TSelectionPicture> SelectionPicture(const TPageFrame& page, const TDoubleRect& box);

// Pixels per millimetre of the thumbnail: the smaller of 85 / width and 100 / height; nothing for
// a page that is not a positive size.
std::optional<double> ThumbnailZoom(const TPageFrame& page);

// True when a picture of this size may be allocated.
bool FitsPixelBudget(std::int64_t width, std::int64_t height);

} // namespace kredix
