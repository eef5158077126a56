#pragma once
// What a dimension figure hands the draw engine besides its points: the label and its font, the
// colours, and where the label, the dimension line and the end marks go. A plain value.

#include "platform/canvas/TColor.h"

#include <QString>

#include <cstdint>

namespace kredix {

struct TDimensionStyle {
    // Font style bits of the label.
    static constexpr std::uint8_t kBold = 1;
    static constexpr std::uint8_t kItalic = 2;

    QString Text; // the label; empty: no label and no font is made
    QString FontName;
    std::uint8_t FontStyle = 0;
    TColor Color = clBlack;     // lines, marks and (but in the circle variant) the label
    TColor FontColor = clBlack; // the label of the circle variant
    double FontHeight = 6.0;    // millimetres
    // Where the label and the dimension line go; the values each variant knows are its own.
    std::uint8_t Placement = 0;
    // 1: the label on one side of the line (before it in Y), 2: on the other side, any other
    // value: centred on the line over an opaque white background.
    std::uint8_t TextAlign = 1;
    // 0 no end marks, 1 solid arrowheads, 2 dots of 1 mm radius, 3 slanted ticks.
    std::uint8_t EndStyle = 1;
    // Aligned and circle variants: the label stays horizontal, on a shelf line.
    bool Flat = false;
    // Circle variant: the leader away from the label too; the whole line between the points.
    bool SecondLeader = false;
    bool ThroughLine = false;
};

} // namespace kredix
