#pragma once
// TTTFToVectorConverter: turns the outlines of a scalable font into straight strokes. Each
// character's glyph is loaded unhinted at 1024 points on a 96 dpi device (so 1365.33 pixels to
// the em); a stroke's ends are whole pixels of that rendering ("font units"), Y upwards. The
// outline's quadratic pieces are walked as the font stores them, two control points in a row
// meeting at their implied midpoint; quadratic and cubic pieces alike become Precision straight
// strokes each. Every contour is closed, and contours are numbered across the whole text.
//
// Characters follow each other at the right edge of their ink (no side bearing): the advance
// grows by the right edge of each glyph's black box in whole pixels, and by the rounded cell
// advance for a character without outline (a blank).
//
// The converter owns a copy of its font; a conversion opens the font file, reads it and closes it.

#include "platform/canvas/TFont.h"
#include "platform/glyph/TStrokeCollection.h"

#include <QString>

#include <optional>

namespace kredix::glyph {

class TTTFToVectorConverter {
public:
    static constexpr int kDefaultPrecision = 8;
    static constexpr int kMinPrecision = 1;
    static constexpr int kMaxPrecision = 100;
    // The size every glyph is rendered at, and the device resolution.
    static constexpr int kRenderPoints = 1024;
    static constexpr int kRenderDpi = 96;

    // Arial, 28 points, precision 8, byte characters.
    TTTFToVectorConverter();

    const TFont& GetFont() const { return FFont; }
    void SetFont(const TFont& font) { FFont = font; }
    int GetPrecision() const { return FPrecision; }
    // Accepted in kMinPrecision .. kMaxPrecision; other values leave the precision unchanged.
    void SetPrecision(int precision);
    bool GetUnicode() const { return FUnicode; }
    // True: each character is looked up as it is; false: as its Windows-1250 byte (characters
    // that code page lacks become "?").
    void SetUnicode(bool unicode) { FUnicode = unicode; }

    // The strokes of the whole text; none when the font's face is not installed. A character
    // whose glyph cannot be loaded, or is not an outline, ends the conversion with the strokes
    // made before it. The font's height becomes the render size.
    std::optional<TStrokeCollection> ConvertText(const QString& text);

    // The font height (negative: the em) in pixels of points at kRenderDpi.
    static int HeightOfPoints(int points);

private:
    TFont FFont;
    int FPrecision = kDefaultPrecision;
    bool FUnicode = false;
};

} // namespace kredix::glyph
