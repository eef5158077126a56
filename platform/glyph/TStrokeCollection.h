#pragma once
// TStroke and TStrokeCollection: the straight strokes a glyph outline is turned into. A stroke
// belongs to one closed contour, numbered from 0 across a whole text; its ends are in font units
// (see TTTFToVectorConverter), X shifted by the advance of the characters before it, Y upwards.
// The collection owns its strokes and keeps them in the order they were made, so the strokes of
// one contour follow each other and the contour numbers never decrease.
//
// These live in namespace kredix::glyph: kredix::TStroke is the draw engine's pen value.

#include "platform/canvas/TRect.h"

#include <cstdint>
#include <vector>

namespace kredix::glyph {

struct TStroke {
    std::int32_t Contour = 0;
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;

    friend bool operator==(const TStroke&, const TStroke&) = default;
};

class TStrokeCollection {
public:
    void Add(const TStroke& stroke) { FStrokes.push_back(stroke); }
    void Clear() { FStrokes.clear(); }
    int Count() const { return static_cast<int>(FStrokes.size()); }
    const std::vector<TStroke>& Strokes() const { return FStrokes; }

    // 0 when empty, else the last stroke's contour + 1.
    int ContourCount() const;
    // Copies stroke index into stroke when 0 <= index < Count(); otherwise leaves it unchanged
    // and returns false.
    bool GetStroke(int index, TStroke& stroke) const;
    // Left and Right the smallest and largest of every X1 and X2, Top and Bottom the smallest and
    // largest of every Y1 and Y2; all four 0 for an empty collection.
    TRect GetBounds() const;

private:
    std::vector<TStroke> FStrokes;
};

} // namespace kredix::glyph
