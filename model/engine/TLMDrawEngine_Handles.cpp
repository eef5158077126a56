// TLMDrawEngine: the marks of edit handles, bound line ends and centres.

#include "model/engine/TLMDrawEngine.h"

namespace kredix {

void TLMDrawEngine::DrawHandleShape(THandleShape shape, TColor color, double x, double y, double halfSize)
{
    if (!HasConverters())
        return;
    SetPen(color, 1, TPenStyle::psSolid);
    FCanvas->SetPenMode(TPenMode::pmCopy);
    SetBrush(color, TBrushStyle::bsSolid);
    FConverters.WorldToScreen(x, y);
    const double s = halfSize;
    switch (shape) {
    case THandleShape::hsSquare: PixelRectangle(x - s, y - s, x + s, y + s); break;
    case THandleShape::hsCircle: PixelEllipse(x - s - 1, y - s - 1, x + s + 1, y + s + 1); break;
    case THandleShape::hsPlus:
        PixelMoveTo(x, y - s);
        PixelLineTo(x, y + s);
        PixelMoveTo(x - s, y);
        PixelLineTo(x + s, y);
        break;
    case THandleShape::hsCross:
        PixelMoveTo(x - s, y + s);
        PixelLineTo(x + s, y - s);
        PixelMoveTo(x + s, y + s);
        PixelLineTo(x - s, y - s);
        break;
    case THandleShape::hsTriangle:
        PixelMoveTo(x - s + 3, y + s);
        PixelLineTo(x - s + 3, y - s);
        PixelLineTo(x + s + 3, y);
        PixelLineTo(x - s + 3, y + s);
        break;
    case THandleShape::hsRing:
        ClearBrush();
        PixelEllipse(x - s - 3, y - s - 3, x + s + 3, y + s + 3);
        SetBrush(color, TBrushStyle::bsSolid);
        PixelEllipse(x - s, y - s, x + s, y + s);
        break;
    }
}

} // namespace kredix
