#pragma once
// The styles a document gives new figures (its Default... properties): the figure classes read
// them through TFigureHost::GetDefaults when they make a real figure from a ghost. Pen and brush
// styles are the figures' style indexes (pen: 0 solid ... as the draw engine's table; brush: 0
// solid, 1 clear, ...).

#include "platform/canvas/TColor.h"
#include "platform/canvas/TFont.h"

#include <QString>

#include <cstdint>

namespace kredix {

struct TFigureDefaults {
    int PenWidth = 1;
    int PenStyle = 0;
    TColor PenColor = clBlack;
    int BrushStyle = 1;
    TColor BrushColor = clNone;
    int RowStyle = 0;
    double TextHeight = 8.0;
    double TextRatio = 0.0;
    bool PLineClosed = false;
    std::uint8_t ArcStyle = 0;
    TFont Font;            // face, character set, colour and style bits of new texts
    QString PictureFolder; // where the picture tool's file dialog opens; empty: anywhere
};

} // namespace kredix
