// TLMDrawEngine: one line of turned text with a width ratio and letter spacing.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/Geometry.h"

#include <algorithm>

namespace kredix {

namespace {

// Escapement in tenths of a degree, counter-clockwise on the screen, of a world angle (which
// turns the other way on the screen).
int EscapementOf(double angle)
{
    return RoundHalfEven(-angle / kPi * 1800.0);
}

} // namespace

// Character width in pixels for a width ratio: a factor of the face's average width, or (when
// negative) a width in millimetres less one pixel. Never below one pixel, since 0 would mean the
// face's own width.
int TLMDrawEngine::CharacterWidth(double widthRatio, int averageWidth) const
{
    const int width =
        widthRatio > 0 ? RoundHalfEven(widthRatio * averageWidth) : RoundHalfEven(-LengthToPixels(widthRatio)) - 1;
    return std::max(1, width);
}

TTextExtent TLMDrawEngine::DrawText(const QString& text, const TFont& font, double x, double y, double angle,
                                    double height, double widthRatio, double spacing)
{
    if (!HasConverters())
        return {};
    ClearBrush();
    const QPoint anchor = ToPixel(x, y);
    TFont face = font;
    face.Angle = EscapementOf(angle);
    // A positive height is the cell height; a text too small for one pixel keeps one pixel
    // rather than falling back to the default size that 0 would ask for.
    face.Height = std::max(1, RoundHalfEven(LengthToPixels(height)));
    FCanvas->SetFont(face);
    const TTextMetrics metrics = FCanvas->GetTextMetrics();
    if (widthRatio != 0.0) {
        face.Width = CharacterWidth(widthRatio, metrics.AveCharWidth);
        FCanvas->SetFont(face);
    }
    QPoint at = anchor;
    if (angle != 0.0)
        at = RotateIntPoint(face.Angle, anchor, QPoint(anchor.x(), anchor.y() - metrics.InternalLeading / 3));
    const int extra = RoundHalfEven(LengthToPixels(spacing));
    FCanvas->SetTextCharacterExtra(extra);
    FCanvas->TextOut(at.x(), at.y(), text);
    face.Angle = 0;
    FCanvas->SetFont(face);
    const QSize extent = FCanvas->TextExtent(text);
    FCanvas->SetTextCharacterExtra(0);
    return {extent.height(), std::max(0, extent.width() - extra)};
}

} // namespace kredix
