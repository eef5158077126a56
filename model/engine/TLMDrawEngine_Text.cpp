// TLMDrawEngine: one line of turned text with a width ratio and letter spacing.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/Geometry.h"
#include "platform/canvas/TFontMetrics.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kredix {

namespace {

// Escapement in tenths of a degree, counter-clockwise on the screen, of a world angle (which
// turns the other way on the screen).
int EscapementOf(double angle)
{
    return RoundHalfEven(-angle / kPi * 1800.0);
}

// Cell height in pixels at which texts are measured: large enough that hinting and whole-pixel
// metrics play no part, so the measure is the face's design.
constexpr int kMeasureCellPixels = 1000;

bool DrawableHeight(double height)
{
    return std::isfinite(height) && height > 0.0;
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
    if (!HasConverters() || !DrawableHeight(height))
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
    // In 64 bits: a spacing of millions of millimetres is an extra of the whole int range.
    const qint64 width = static_cast<qint64>(extent.width()) - extra;
    return {extent.height(), static_cast<int>(std::clamp<qint64>(width, 0, std::numeric_limits<int>::max()))};
}

QSizeF TLMDrawEngine::MeasureText(const QString& text, const TFont& font, double height, double widthRatio,
                                  double spacing)
{
    if (!DrawableHeight(height))
        return {0.0, 0.0};
    TFont face = font;
    face.Angle = 0;
    face.Width = 0;
    face.Height = kMeasureCellPixels;
    QFont qfont = TFontMetrics::ToQFont(face);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(qfont);
    const double pixelsPerMm = kMeasureCellPixels / height;
    const double average = metrics.averageCharWidth();
    // A width ratio stretches every glyph alike: a factor of the face's average width, or
    // (negative) an average width in millimetres.
    double stretch = 1.0;
    if (widthRatio != 0.0 && average > 0.0)
        stretch = widthRatio > 0 ? widthRatio : -widthRatio * pixelsPerMm / average;
    const qsizetype letters = text.size();
    const double gaps = letters > 1 ? static_cast<double>(letters - 1) : 0.0;
    const double width = metrics.horizontalAdvance(text) * stretch / pixelsPerMm + gaps * spacing;
    return {std::max(0.0, width), height};
}

} // namespace kredix
