#include "document/drawing/PageImage.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TEngineBinding.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

TDrawConverters PageImageConverters(const TPageFrame& page, double zoom)
{
    const auto flip = [page](double& x, double& y) {
        if (page.VerticalZero == 0)
            y = page.WorkHeight - y;
        if (page.HorizontalZero != 0)
            x = page.WorkWidth - x;
    };
    return {
        [flip, zoom](double& x, double& y) {
            flip(x, y);
            x *= zoom;
            y *= zoom;
        },
        [zoom](double& length) { length *= zoom; },
        [flip, zoom](double& x, double& y) {
            x /= zoom;
            y /= zoom;
            flip(x, y);
        },
        [zoom](double& length) { length /= zoom; },
    };
}

QImage DrawPageImage(TDrawingDocument& document, double zoom)
{
    if (!(zoom > 0) || !std::isfinite(zoom))
        return {};
    const TPageFrame page = document.GetPageFrame();
    const double width = std::max(1, RoundHalfEven(page.WorkWidth * zoom));
    const double height = std::max(1, RoundHalfEven(page.WorkHeight * zoom));
    if (width * height > static_cast<double>(kMaxPageImagePixels))
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        TEngineBinding binding(document, paint.Canvas, PageImageConverters(page, zoom));
        document.DrawFiguresKeepingRegions();
    }
    return image;
}

QImage MakePreviewBitmap(TDrawingDocument& document)
{
    const TPageFrame page = document.GetPageFrame();
    return DrawPageImage(document, std::min(kPreviewMaxWidth / page.WorkWidth, kPreviewMaxHeight / page.WorkHeight));
}

} // namespace kredix
