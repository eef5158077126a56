#pragma once
// The drawing attributes a canvas holds between calls, handed to its back-end with every
// primitive: pen, brush, font, current position, background mode and colour (behind text, hatch
// gaps and dash gaps), polygon fill mode and the extra space after each character of text.

#include "platform/canvas/TBrush.h"
#include "platform/canvas/TFont.h"
#include "platform/canvas/TPen.h"

#include <QPoint>
#include <cstdint>

namespace kredix {

enum class TBkMode : std::uint8_t { bmTransparent = 1, bmOpaque = 2 };

// Which points a self-overlapping polygon or path covers: odd crossings, or non-zero winding.
enum class TFillMode : std::uint8_t { fmAlternate = 1, fmWinding = 2 };

inline Qt::FillRule ToFillRule(TFillMode mode)
{
    return mode == TFillMode::fmWinding ? Qt::WindingFill : Qt::OddEvenFill;
}

struct TCanvasState {
    TPen Pen;
    TBrush Brush;
    TFont Font;
    QPoint PenPos;
    TBkMode BkMode = TBkMode::bmOpaque;
    TColor BkColor = clWhite;
    TFillMode PolyFillMode = TFillMode::fmAlternate;
    int CharacterExtra = 0;

    friend bool operator==(const TCanvasState&, const TCanvasState&) = default;
};

} // namespace kredix
