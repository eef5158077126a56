#pragma once
// The page drawn onto an image: one routine for the drawing file's preview thumbnail and the
// picture exports. Both coordinates count from the page's top-left corner (a bottom or right
// origin is flipped), at a zoom in pixels per millimetre.

#include "document/drawing/TDrawingTypes.h"
#include "model/engine/TLMDrawEngine.h"

#include <QImage>

namespace kredix {

class TDrawingDocument;

// An image larger than this is not made.
constexpr qint64 kMaxPageImagePixels = 1LL << 28;
// The preview thumbnail fits into this box, keeping the page's proportions.
constexpr double kPreviewMaxWidth = 85.0;
constexpr double kPreviewMaxHeight = 100.0;

// Converters between page millimetres and the pixels of a page image at zoom.
TDrawConverters PageImageConverters(const TPageFrame& page, double zoom);

// The page at zoom: a white image of WorkWidth x zoom by WorkHeight x zoom pixels (each rounded,
// at least 1) with every figure drawn by the screen's visibility rule; the figures' hit regions
// stay the view's. A null image when its size
// would pass kMaxPageImagePixels or zoom is not a positive number.
QImage DrawPageImage(TDrawingDocument& document, double zoom);

// The drawing file's preview: the page within kPreviewMaxWidth x kPreviewMaxHeight pixels.
QImage MakePreviewBitmap(TDrawingDocument& document);

} // namespace kredix
