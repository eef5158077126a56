// TLMDrawEngine: the marks of edit handles, bound line ends and centres.

#include "model/engine/TLMDrawEngine.h"

namespace kredix {

namespace {

enum class THandleShape : std::uint8_t {
    FilledSquare = 0,
    FilledCircle = 1,
    Plus = 2,
    Cross = 3,
    Triangle = 4,
    Ring = 5,
};

} // namespace

void TLMDrawEngine::DrawHandleShape(std::uint8_t shape, TColor color, double x, double y, double halfSize)
{
    if (!HasConverters())
        return;
    SetPen(color, 1, TPenStyle::psSolid);
    FCanvas->SetPenMode(TPenMode::pmCopy);
    SetBrush(color, TBrushStyle::bsSolid);
    FConverters.WorldToScreen(x, y);
    const double s = halfSize;
    switch (static_cast<THandleShape>(shape)) {
    case THandleShape::FilledSquare: PixelRectangle(x - s, y - s, x + s, y + s); break;
    case THandleShape::FilledCircle: PixelEllipse(x - s - 1, y - s - 1, x + s + 1, y + s + 1); break;
    case THandleShape::Plus:
        PixelMoveTo(x, y - s);
        PixelLineTo(x, y + s);
        PixelMoveTo(x - s, y);
        PixelLineTo(x + s, y);
        break;
    case THandleShape::Cross:
        PixelMoveTo(x - s, y + s);
        PixelLineTo(x + s, y - s);
        PixelMoveTo(x + s, y + s);
        PixelLineTo(x - s, y - s);
        break;
    case THandleShape::Triangle:
        PixelMoveTo(x - s + 3, y + s);
        PixelLineTo(x - s + 3, y - s);
        PixelLineTo(x + s + 3, y);
        PixelLineTo(x - s + 3, y + s);
        break;
    case THandleShape::Ring:
        ClearBrush();
        PixelEllipse(x - s - 3, y - s - 3, x + s + 3, y + s + 3);
        SetBrush(color, TBrushStyle::bsSolid);
        PixelEllipse(x - s, y - s, x + s, y + s);
        break;
    }
}

} // namespace kredix
