#pragma once
// TStroke and TFill: how the draw engine outlines and fills one primitive. Plain values: a
// figure builds them from its style fields (TFigure::GetStroke, GetFill) for each call.

#include "model/engine/TRowStyle.h"
#include "platform/canvas/TBrush.h"
#include "platform/canvas/TColor.h"
#include "platform/canvas/TPen.h"

namespace kredix {

class TPattern;

// Colour, width in pixels and style of the outline. Ends (the arrowheads of DrawLineEnds) and
// Pattern (the line pattern of DrawPath, not owned) serve only the primitives that say so.
struct TStroke {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    TRowStyle Ends = TRowStyle::rsNone;
    const TPattern* Pattern = nullptr;
};

// Colour and style of the inside; bsClear fills nothing.
struct TFill {
    TColor Color = clNone;
    TBrushStyle Style = TBrushStyle::bsClear;
};

} // namespace kredix
